#include "TestRegistry.h"
#include "widgets/DensePicture.h"
#include "widgets/ImageList.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const ImageList &listByNumber(int number)
{
    switch (number) {
    case 1: return ImageList::list1();
    case 2: return ImageList::list2();
    case 3: return ImageList::list3();
    case 4: return ImageList::list4();
    default: return ImageList::list5();
    }
}

// A picture counts as drawn when a fair part of it is opaque and it is not one flat
// colour from edge to edge (a filled placeholder tile).
QString blankReason(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 128)
                ++opaque;
            colours.insert(line[x]);
        }
    }
    const int needed = qMax(8, image.width() * image.height() / 20);
    if (opaque < needed)
        return u"only %1 opaque pixels, expected at least %2"_s.arg(opaque).arg(needed);
    if (colours.size() < 2)
        return u"one flat colour"_s;
    return {};
}

std::vector<QRgb> pixelsOf(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<QRgb> pixels;
    pixels.reserve(size_t(image.width()) * size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        pixels.insert(pixels.end(), line, line + image.width());
    }
    return pixels;
}

// Pixels that a user would see as different: a small colour shift from resampling does not count.
int visiblyDifferentPixels(const std::vector<QRgb> &a, const std::vector<QRgb> &b)
{
    int count = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const int diff = std::abs(qRed(a[i]) - qRed(b[i])) + std::abs(qGreen(a[i]) - qGreen(b[i]))
            + std::abs(qBlue(a[i]) - qBlue(b[i])) + std::abs(qAlpha(a[i]) - qAlpha(b[i]));
        if (diff > 60)
            ++count;
    }
    return count;
}

} // namespace

class AssetsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void imageListStrip_data();
    void imageListStrip();
    void picturesOfAListDiffer_data();
    void picturesOfAListDiffer();
    void buttonPictures_data();
    void buttonPictures();
    void captionTileRepeatsWithoutSeam();
    void pictureLoadsByNameOrContent();
};

void AssetsTest::imageListStrip_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<int>("count");
    QTest::addColumn<QSize>("size");

    QTest::newRow("skills and weapons") << 1 << u":/assets/ImageList1.argb"_s << 202 << QSize(32, 32);
    QTest::newRow("series") << 2 << u":/assets/ImageList2.argb"_s << 52 << QSize(21, 21);
    QTest::newRow("elements") << 3 << u":/assets/ImageList3.argb"_s << 4 << QSize(28, 28);
    QTest::newRow("quest glyphs") << 4 << u":/assets/ImageList4.argb"_s << 4 << QSize(10, 16);
    QTest::newRow("unique monsters") << 5 << u":/assets/ImageList5.argb"_s << 3 << QSize(60, 60);
}

// The strip compiled into the program must hold exactly the pictures the window's list
// cuts out of it; a strip one picture short would shift nothing but blank the last index.
void AssetsTest::imageListStrip()
{
    QFETCH(int, number);
    QFETCH(QString, resource);
    QFETCH(int, count);
    QFETCH(QSize, size);

    QVERIFY2(QFile::exists(resource), qPrintable(resource + u" is not in the resources"_s));
    const QImage strip = ImageList::readStrip(resource);
    QVERIFY2(!strip.isNull(), qPrintable(resource));
    QCOMPARE(strip.size(), QSize(size.width(), size.height() * count));
    QVERIFY(strip.hasAlphaChannel());

    const ImageList &list = listByNumber(number);
    QCOMPARE(list.count(), count);
    QCOMPARE(list.size(), size);
    for (int i = 0; i < count; ++i) {
        const QPixmap picture = list.pixmap(i);
        QCOMPARE(picture.size(), size);
        const QString reason = blankReason(picture.toImage());
        QVERIFY2(reason.isEmpty(), qPrintable(u"picture %1: %2"_s.arg(i).arg(reason)));
    }
    QVERIFY(list.pixmap(count).isNull());
}

void AssetsTest::picturesOfAListDiffer_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("minimumDifference");

    QTest::newRow("skills and weapons") << 1 << 12;
    QTest::newRow("series") << 2 << 8;
}

// Data files pick pictures by index; two pictures a user cannot tell apart would make two
// skills (or two weapon degrees) look the same.
void AssetsTest::picturesOfAListDiffer()
{
    QFETCH(int, number);
    QFETCH(int, minimumDifference);

    const ImageList &list = listByNumber(number);
    std::vector<std::vector<QRgb>> pictures;
    for (int i = 0; i < list.count(); ++i)
        pictures.push_back(pixelsOf(list.pixmap(i).toImage()));

    for (size_t a = 0; a < pictures.size(); ++a) {
        for (size_t b = a + 1; b < pictures.size(); ++b) {
            const int differing = visiblyDifferentPixels(pictures[a], pictures[b]);
            QVERIFY2(differing >= minimumDifference,
                     qPrintable(u"pictures %1 and %2 differ in only %3 pixels"_s.arg(a).arg(b).arg(differing)));
        }
    }
}

void AssetsTest::buttonPictures_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");

    QTest::newRow("calculator button") << u":/assets/CalcButton.png"_s << QSize(20, 20);
    QTest::newRow("about button") << u":/assets/AboutButton.png"_s << QSize(16, 16);
    QTest::newRow("calculate button") << u":/assets/CalcRunButton.png"_s << QSize(16, 16);
    QTest::newRow("calculator menu button") << u":/assets/CalcMenuButton.png"_s << QSize(16, 16);
    QTest::newRow("caption background") << u":/assets/CaptionTile.png"_s << QSize(64, 26);
    QTest::newRow("calculator button x2") << u":/assets/CalcButton@2x.png"_s << QSize(40, 40);
    QTest::newRow("about button x2") << u":/assets/AboutButton@2x.png"_s << QSize(32, 32);
    QTest::newRow("caption background x2") << u":/assets/CaptionTile@2x.png"_s << QSize(128, 52);
    QTest::newRow("calculate button x2") << u":/assets/CalcRunButton@2x.png"_s << QSize(32, 32);
    QTest::newRow("calculator menu button x2") << u":/assets/CalcMenuButton@2x.png"_s << QSize(32, 32);
    // The image lists at twice the density: the same pictures, each twice as large.
    QTest::newRow("skills and weapons x2") << u":/assets/ImageList1@2x.argb"_s << QSize(64, 202 * 64);
    QTest::newRow("series x2") << u":/assets/ImageList2@2x.argb"_s << QSize(42, 52 * 42);
    QTest::newRow("elements x2") << u":/assets/ImageList3@2x.argb"_s << QSize(56, 4 * 56);
    QTest::newRow("quest glyphs x2") << u":/assets/ImageList4@2x.argb"_s << QSize(20, 4 * 32);
    QTest::newRow("unique monsters x2") << u":/assets/ImageList5@2x.argb"_s << QSize(120, 3 * 120);
    QTest::newRow("application icon") << u":/assets/AppIcon.png"_s << QSize(64, 64);
}

void AssetsTest::buttonPictures()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);

    const bool strip = resource.endsWith(u".argb"_s);
    const QImage picture = strip ? ImageList::readStrip(resource) : QImage(resource);
    QVERIFY2(!picture.isNull(), qPrintable(resource + u" does not load"_s));
    QCOMPARE(picture.size(), size);
    // A picture for dense screens is taken at twice the density from its name alone.
    if (!strip)
        QCOMPARE(picture.devicePixelRatio(), resource.contains(u"@2x"_s) ? 2.0 : 1.0);
    const QString reason = blankReason(picture);
    QVERIFY2(reason.isEmpty(), qPrintable(reason));
}

// The caption bar repeats the tile across its width, so its left and right edges must meet.
void AssetsTest::captionTileRepeatsWithoutSeam()
{
    for (const QString &name : {u":/assets/CaptionTile.png"_s, u":/assets/CaptionTile@2x.png"_s}) {
        const QImage tile(name);
        QVERIFY(!tile.isNull());
        for (int y = 0; y < tile.height(); ++y)
            QCOMPARE(tile.pixel(tile.width() - 1, y), tile.pixel(0, y));
    }
}

// Pictures are read as the format their name gives; one whose name lies still loads.
void AssetsTest::pictureLoadsByNameOrContent()
{
    const QPixmap button = loadDensePicture(u":/assets/AboutButton.png"_s);
    QCOMPARE(button.toImage(), QPixmap(u":/assets/AboutButton.png"_s).toImage());

    QTemporaryDir dir;
    const QString misnamed = dir.filePath(u"button.jpg"_s);
    QVERIFY(QFile::copy(u":/assets/AboutButton.png"_s, misnamed));
    const QPixmap picture = loadDensePicture(misnamed);
    QCOMPARE(picture.size(), QSize(16, 16));
    QCOMPARE(picture.toImage(), button.toImage());
    QVERIFY(loadDensePicture(dir.filePath(u"missing.png"_s)).isNull());
}

HANDBOOK_TEST_MAIN(AssetsTest)
#include "AssetsTest.moc"
