/*
 * Registers fallbacks for design font names, tried in the order listed, and builds fonts sized in
 * pixels rather than points.
 */
#include "FontSetup.h"

#include <QFont>
#include <QStringList>

using namespace Qt::StringLiterals;

void InstallFontSubstitutions()
{
    QFont::insertSubstitutions(u"MS Sans Serif"_s, QStringList{u"Liberation Sans"_s, u"DejaVu Sans"_s});
    QFont::insertSubstitutions(u"Arial"_s, QStringList{u"Liberation Sans"_s, u"DejaVu Sans"_s});
    QFont::insertSubstitutions(u"Verdana"_s, QStringList{u"DejaVu Sans"_s, u"Liberation Sans"_s});
    QFont::insertSubstitutions(u"MS Serif"_s, QStringList{u"Liberation Serif"_s, u"DejaVu Serif"_s});
}

QFont pixelFont(const QString &family, int pixels, bool bold)
{
    QFont font(family);
    // A pixel size replaces any point size, so the height ignores the screen's DPI.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
