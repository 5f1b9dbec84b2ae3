/*
 * Checks the JPEG loader through its two entry points: LoadJpeg, which reads a file by path, and
 * DecodeJpeg, which takes bytes plus a name used only in messages. Pictures come from sampleJpeg,
 * where Qt's own encoder writes a four-coloured image, or from TestSupport::hugeJpeg for sizes too
 * large to paint. Tests that need a path write into the shared folder m_dir. Results are judged by
 * size, by the RGB32 format, by a few probed colours and, on refusal, by a HandbookError whose
 * message starts with the expected text and names the file.
 */
#include "TestRegistry.h"
#include "TestSupport.h"
#include "data/HandbookError.h"
#include "data/JpegLoader.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

class JpegLoaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesWhatQtWrote();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void showsATruncatedPicture();
    void damagedPictureSpoilsNoLaterOne();
    void fitsAFarLargerPictureIntoItsSlot_data();
    void fitsAFarLargerPictureIntoItsSlot();
    void refusesAMapLargerThanItsLimit();

private:
    // Odd default sides make the quarters unequal, so a swapped or mirrored quarter would show in
    // the probes.
    QByteArray sampleJpeg(int width = 41, int height = 43) const;
    // Lives as long as the test object, so every test reuses the same folder and names; hence the
    // Truncate when writing and QFile::remove before a FIFO is made.
    QTemporaryDir m_dir;
};

void JpegLoaderTest::fitsAFarLargerPictureIntoItsSlot_data()
{
    QTest::addColumn<QSize>("slot");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<bool>("noted");
    // The rows fix the rule the loader is expected to keep: up to twice the slot on each side, a
    // picture comes back as it is and the note stays empty. Beyond that, it is scaled to fit while
    // keeping its proportions, and the path is noted. For example, 4096 x 1024 into 176 x 160
    // takes the smaller factor 176/4096, giving 176 x 44; 90 x 400 into 95 x 95 takes 95/400,
    // giving 21.375, kept as 21 x 95.
    QTest::newRow("giant in an armour slot") << QSize(36, 36) << QSize(8192, 8192) << QSize(36, 36) << true;
    QTest::newRow("wide picture keeps its proportions") << QSize(176, 160) << QSize(4096, 1024) << QSize(176, 44) << true;
    QTest::newRow("tall only") << QSize(95, 95) << QSize(90, 400) << QSize(21, 95) << true;
    QTest::newRow("up to twice the slot: as it is") << QSize(36, 36) << QSize(72, 60) << QSize(72, 60) << false;
    // An empty QSize means no slot, so even a 3000-wide picture is left whole.
    QTest::newRow("no slot: as it is") << QSize() << QSize(3000, 200) << QSize(3000, 200) << false;
}

void JpegLoaderTest::fitsAFarLargerPictureIntoItsSlot()
{
    QFETCH(QSize, slot);
    QFETCH(QSize, picture);
    QFETCH(QSize, shown);
    QFETCH(bool, noted);
    const QString path = m_dir.filePath(u"1-01.jpg"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(TestSupport::hugeJpeg(picture.width(), picture.height()));
    file.close();

    QElapsedTimer clock;
    clock.start();
    // Filled beforehand so that the isEmpty check proves the loader clears the note when it has
    // nothing to say.
    QString note = u"left from before"_s;
    const QImage image = LoadJpeg(path, {slot}, &note);
    // The time limit is part of the expectation: fitting even the 8192 x 8192 row must not take
    // seconds.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(u"%1 ms"_s.arg(clock.elapsed())));
    QCOMPARE(image.size(), shown);
    QCOMPARE(image.format(), QImage::Format_RGB32);
    // The note names the file exactly when the picture was shrunk.
    QCOMPARE(note.contains(path), noted);
    QCOMPARE(note.isEmpty(), !noted);
}

void JpegLoaderTest::refusesAMapLargerThanItsLimit()
{
    // A map's points are in its own pixels: never shrunk, refused beyond the limit.
    const JpegFit map{QSize(4096, 4096), true};
    // Within the 4096 limit a map keeps every pixel, since its points are counted in them.
    QCOMPARE(DecodeJpeg(sampleJpeg(1000, 800), u"band1.jpg"_s, map).size(), QSize(1000, 800));
    try {
        DecodeJpeg(TestSupport::hugeJpeg(5000, 64), u"band2.jpg"_s, map);
        QFAIL("a map beyond the limit was decoded");
    } catch (const HandbookError &e) {
        // The refusal must name both the file and the size it claims, written as "5000 x 64".
        QVERIFY2(e.message().contains(u"band2.jpg"_s) && e.message().contains(u"5000 x 64"_s), qPrintable(e.message()));
    }
}

QByteArray JpegLoaderTest::sampleJpeg(int width, int height) const
{
    // Four flat quarters, so the colours survive the compression.
    QImage source(width, height, QImage::Format_RGB32);
    QPainter painter(&source);
    // The left quarters get the extra column and row: with 41 x 43, w is 21 and h is 22, so the
    // right quarters are 20 wide and the bottom ones 21 high.
    const int w = width / 2 + 1, h = height / 2 + 1;
    painter.fillRect(0, 0, w, h, QColor(200, 30, 30));
    painter.fillRect(w, 0, width - w, h, QColor(30, 200, 30));
    painter.fillRect(0, h, w, height - h, QColor(30, 30, 200));
    painter.fillRect(w, h, width - w, height - h, QColor(240, 240, 240));
    for (int i = 0; i < width; i += 7) // some detail, so most of the file is picture data
        painter.fillRect(i, 0, 2, height, QColor(i % 256, 90, 160));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 95 keeps the flat colours close enough for the three-step tolerance used when
    // comparing.
    if (!source.save(&buffer, "JPG", 95))
        qFatal("cannot write a JPEG sample");
    return bytes;
}

void JpegLoaderTest::decodesWhatQtWrote()
{
    // A non-ASCII name checks that the path reaches the file system intact.
    const QString path = m_dir.filePath(u"Шлем.jpg"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(sampleJpeg());
    file.close();

    const QImage image = LoadJpeg(path);
    QCOMPARE(image.size(), QSize(41, 43));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    // Qt's own decoder is the reference; a difference of up to 3 per channel is allowed because
    // two JPEG decoders may round differently.
    const QImage qt(path);
    // The stripes drawn every 7 pixels cover columns 0-1, 7-8, 14-15, 21-22, 28-29 and 35-36, so x
    // = 4 and x = 32 fall on the flat quarter colours, one probe in each quarter.
    const QPoint probes[] = {{4, 5}, {32, 5}, {4, 38}, {32, 38}};
    for (const QPoint &p : probes) {
        const QRgb ours = image.pixel(p), theirs = qt.pixel(p);
        QCOMPARE(qAlpha(ours), 255);
        QVERIFY2(qAbs(qRed(ours) - qRed(theirs)) <= 3 && qAbs(qGreen(ours) - qGreen(theirs)) <= 3
                     && qAbs(qBlue(ours) - qBlue(theirs)) <= 3,
                 qPrintable(u"pixel %1,%2: %3 against %4"_s.arg(p.x()).arg(p.y()).arg(ours, 8, 16).arg(theirs, 8, 16)));
    }
    // Beyond matching Qt, the quarters must keep their main colour: red at the top left, green at
    // the top right, blue at the bottom left.
    QVERIFY(qRed(image.pixel(4, 5)) > 150 && qGreen(image.pixel(32, 5)) > 150 && qBlue(image.pixel(4, 38)) > 150);
}

void JpegLoaderTest::refusesBadFiles_data()
{
    QTest::addColumn<QByteArray>("bytes"); // "<missing>" writes no file, "<fifo>" makes a FIFO
    QTest::addColumn<QString>("message");

    QTest::newRow("missing file") << QByteArray("<missing>") << u"Cannot open file \"%1\""_s;
    // Opening a FIFO for reading blocks until some writer opens it, so this row hangs unless the
    // loader turns it away before reading.
    QTest::newRow("FIFO, refused without blocking") << QByteArray("<fifo>") << u"Cannot read file \"%1\""_s;
    QTest::newRow("empty file") << QByteArray() << u"\"%1\" is not a readable JPEG picture"_s;
    QTest::newRow("garbage bytes") << QByteArray("\x89PNG\r\n\x1a\n not a jpeg at all") << u"\"%1\" is not a readable JPEG picture"_s;
    // A stream with headers but almost no picture data, whose frame header claims dimensions the
    // loader is expected to refuse.
    QTest::newRow("header claims a giant") << QByteArray::fromHex("ffd8ffc0000b08753075300101110"
                                                                  "0ffda000801010000003f00ffd9")
                                           << u"\"%1\" is too large a picture"_s;
}

void JpegLoaderTest::refusesBadFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(u"bad.jpg"_s);
    // Clears what the previous row left; mkfifo in particular fails when the name already exists.
    QFile::remove(path);
    if (bytes == "<fifo>") {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
    } else if (bytes != "<missing>") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    try {
        LoadJpeg(path);
        QFAIL("no error");
    } catch (const HandbookError &e) {
        // Only the start is fixed, with the full path filled in, so the loader may add detail
        // after it.
        QVERIFY2(e.message().startsWith(message.arg(path)), qPrintable(e.message()));
    }
}

void JpegLoaderTest::showsATruncatedPicture()
{
    // A picture cut off in its data still shows what arrived, as the image viewers do.
    const QByteArray whole = sampleJpeg(400, 300);
    // Two thirds of a striped 400 x 300 picture cuts into its picture data. The top rows come
    // before the cut, so pixel (5, 5) must equal that of the whole picture.
    const QImage image = DecodeJpeg(whole.left(whole.size() * 2 / 3), u"cut.jpg"_s);
    QCOMPARE(image.size(), QSize(400, 300));
    QCOMPARE(image.pixel(5, 5), QImage::fromData(whole).pixel(5, 5));
}

void JpegLoaderTest::damagedPictureSpoilsNoLaterOne()
{
    // The decoder is kept between pictures; what a damaged one left in it must not make the
    // next, sound picture fail.
    const QByteArray good = sampleJpeg(142, 172);
    // Finds the first Huffman table marker; the damage below lands within the 200 bytes that
    // follow it.
    const qsizetype tables = good.indexOf("\xFF\xC4");
    QVERIFY(tables > 0);
    int refused = 0;
    for (int seed = 0; seed < 64; ++seed) {
        QByteArray bad = good;
        // Each seed gives its own start state, so the 64 rounds damage different bytes
        // reproducibly.
        quint32 state = quint32(seed) * 2654435761u + 1;
        for (int i = 0; i < 8; ++i) {
            // A linear congruential step. Its middle bits choose the offset and its top byte
            // becomes the new value, so each round overwrites eight bytes.
            state = state * 1664525u + 1013904223u;
            bad[tables + 4 + qsizetype(state >> 8) % 200] = char(state >> 24);
        }
        try {
            DecodeJpeg(bad, u"bad.jpg"_s);
        } catch (const HandbookError &) {
            ++refused;
        }
        try {
            // The sound picture is decoded after every damaged one, whether that one was refused
            // or not, so any state left in the reused decoder would surface here.
            QCOMPARE(DecodeJpeg(good, u"good.jpg"_s).size(), QSize(142, 172));
        } catch (const HandbookError &e) {
            QFAIL(qPrintable(u"after damage %1: %2"_s.arg(seed).arg(e.message())));
        }
    }
    // At least one damaged picture must be refused; otherwise the damage never reached anything
    // that matters and the loop proved nothing.
    QVERIFY(refused > 0);
}

HANDBOOK_TEST_MAIN(JpegLoaderTest)
#include "JpegLoaderTest.moc"
