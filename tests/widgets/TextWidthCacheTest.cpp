/*
 * Checks that a TextWidthCache hands back the same width a fresh QFontMetrics gives for every font
 * and text pair, whether asked first, repeated or after a switch of font. It also checks that a
 * PictureTabBar tab widens when its caption lengthens and again when its font grows.
 */
#include "TestRegistry.h"
#include "widgets/FontSetup.h"
#include "widgets/PictureTabBar.h"
#include "widgets/TextWidthCache.h"

#include <QFontMetrics>
#include <QTest>

using namespace Qt::StringLiterals;

// Tab bars keep the widths of their captions; a kept width must never outlive its font or text.
class TextWidthCacheTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void widthsAreTheFontsOwn();
    void tabWidthFollowsCaptionAndFont();
};

void TextWidthCacheTest::widthsAreTheFontsOwn()
{
    const QFont plain = pixelFont(u"Sans Serif"_s, 11);
    const QFont bold = pixelFont(u"Sans Serif"_s, 11, true);
    const QFont large = pixelFont(u"Sans Serif"_s, 24);
    // Back and forth between fonts and texts, as tab bars of several fonts would ask.
    const QList<std::pair<QFont, QString>> asks{
        {plain, u"Меч"_s}, {plain, u"Меч"_s}, {bold, u"Меч"_s}, {plain, u"Меч"_s},
        {large, u"Громовой клинок"_s}, {large, QString()}, {plain, u"Громовой клинок"_s}, {large, u"Меч"_s},
    };
    TextWidthCache cache;
    // Each answer is checked against fresh metrics, so a width kept for one font or text and
    // returned for another fails here; the repeated plain pair exercises a second lookup.
    for (const auto &[font, text] : asks)
        QCOMPARE(cache.horizontalAdvance(font, text), QFontMetrics(font).horizontalAdvance(text));
    // Without this difference, a width returned for the wrong font could still compare equal.
    QVERIFY(QFontMetrics(large).horizontalAdvance(u"Меч"_s) > QFontMetrics(plain).horizontalAdvance(u"Меч"_s));
}

void TextWidthCacheTest::tabWidthFollowsCaptionAndFont()
{
    PictureTabBar bar(PictureTabBar::Look::CutCorners);
    bar.setFont(pixelFont(u"Sans Serif"_s, 11));
    bar.addTab(u"Меч"_s);
    const int shortCaption = bar.tabRect(0).width();
    bar.setTabText(0, u"Меч и щит стража"_s);
    const int longCaption = bar.tabRect(0).width();
    QVERIFY2(longCaption > shortCaption, qPrintable(u"%1 <= %2"_s.arg(longCaption).arg(shortCaption)));
    // The caption is unchanged, so only a width recomputed for the 24-pixel font can pass.
    bar.setFont(pixelFont(u"Sans Serif"_s, 24));
    QVERIFY2(bar.tabRect(0).width() > longCaption, qPrintable(u"%1 <= %2"_s.arg(bar.tabRect(0).width()).arg(longCaption)));
}

HANDBOOK_TEST_MAIN(TextWidthCacheTest)
#include "TextWidthCacheTest.moc"
