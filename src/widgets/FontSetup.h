#pragma once

#include <QFont>
#include <QString>

// Maps the font names the windows are designed with to fonts installed on this system.
void InstallFontSubstitutions();

// A design font: family and height in pixels, so sizes do not follow the screen's DPI.
QFont pixelFont(const QString &family, int pixels, bool bold = false);
