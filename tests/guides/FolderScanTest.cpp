/*
 * Checks the folder scanner, the file checksum, the Windows-1251 case change and the
 * property-by-name helpers by building small trees of files in temporary folders and comparing
 * what each call returns. ScanFolderFiles takes a folder, a list it fills with one line per
 * accepted file, a filter, a recursion flag, a line template, an optional counter object, an
 * optional progress object and a progress prefix. It returns whether any file was accepted. The
 * scanner reaches the counter and progress objects only through their named properties, so the two
 * small classes here declare just those properties.
 */
#include "TestRegistry.h"
#include "TestSupport.h"
#include "guides/FolderScan.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// Writes `bytes` to `name` inside `folder`, first creating any folders the name passes through, so
// names such as "sub/x.txt" or "a/deep/3.htm" work; a failed open or a short write stops the whole
// run with qFatal, since every later comparison would rest on a missing file.
void touch(const QString &folder, const QString &name, const QByteArray &bytes = "x")
{
    const QString path = QDir(folder).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}
} // namespace

// A counter and a progress display as the scanner sees them: through named properties.
class Counter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER tag)
    Q_PROPERTY(QString Caption MEMBER caption)
public:
    // Before a scan that finds two files, the test sets this to 40 and then expects Caption to
    // read "42".
    int tag = 0;
    QString caption;
};

// Stands in for a progress display: enabled doubles as the stop flag, since a scan that finds it
// false stops and sets it back to true, and text announces each change so a test can react to
// every progress update.
class Progress : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
    Q_PROPERTY(Side side MEMBER side)
public:
    // Registered with Q_ENUM so the property helpers can read and write side by its key name,
    // "Left" or "Right".
    enum Side { Left, Right };
    Q_ENUM(Side)
    bool enabled = true;
    QString text;
    Side side = Left;
Q_SIGNALS:
    void textChanged();
};

class FolderScanTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow(".htm") << u"001.htm"_s << true;
        QTest::newRow(".HTM in capitals") << u"002.HTM"_s << true;
        QTest::newRow(".html") << u"003.html"_s << false;
        QTest::newRow(".h") << u"004.h"_s << true;
        QTest::newRow(".ht") << u"005.ht"_s << true;
        QTest::newRow(".tm, no dot before it in the filter") << u"006.tm"_s << false;
        QTest::newRow(".m") << u"007.m"_s << false;
        QTest::newRow("no extension") << u"008"_s << false;
        QTest::newRow("Cyrillic capitals lowered") << u"гайд.ХТМ"_s << false;
    }
    void filter()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        touch(dir.path(), name);
        // Seeded with a stale line: the expected lists show that the scanner clears the list
        // before adding, so a rejected file leaves it empty rather than holding "old".
        QStringList lines{u"old"_s};
        const bool result = ScanFolderFiles(dir.path(), lines, u"???.htm"_s, false, u"%fn"_s, nullptr, nullptr, {});
        QCOMPARE(result, accepted);
        QCOMPARE(lines, accepted ? QStringList{name} : QStringList{});
    }

    void filterListsSeveralExtensions()
    {
        QTemporaryDir dir;
        for (const QString &name : {u"a.txt"_s, u"b.ини"_s, u"c.jpg"_s, u"d.png"_s})
            touch(dir.path(), name);
        QStringList lines;
        // A filter may list several patterns separated by ';' and matched without regard to case,
        // Cyrillic included, so "*.ИНИ" takes "b.ини" while "d.png" stays out.
        QVERIFY(ScanFolderFiles(dir.path(), lines, u"*.TXT;*.ИНИ;*.Jpg"_s, false, u"%fn"_s, nullptr, nullptr, {}));
        QCOMPARE(lines, (QStringList{u"a.txt"_s, u"b.ини"_s, u"c.jpg"_s}));
        QVERIFY(ScanFolderFiles(dir.path(), lines, u"*.*"_s, false, u"%fn"_s, nullptr, nullptr, {}));
        // Four lines rather than seven: the second scan starts from an emptied list again.
        QCOMPARE(lines.size(), 4);
    }

    void templatePlaceholdersInOrder()
    {
        QTemporaryDir dir;
        touch(dir.path(), u"a%sz.htm"_s, "12345");
        touch(dir.path(), u"b.htm"_s, "123456789");
        QStringList lines;
        // Each placeholder is replaced at every occurrence, names first: "a%sz.htm" turns the line
        // into "a%sz.htm=%sz;%crc;%crc", the size pass for the 5-byte file then gives "a5.htm=5;",
        // and both %crc take the checksum.
        QVERIFY(ScanFolderFiles(dir.path(), lines, u"*.*"_s, false, u"%fn=%sz;%crc;%crc"_s, nullptr, nullptr, {}));
        // "%sz" brought in by the name is replaced too, since sizes come after names.
        QCOMPARE(lines, (QStringList{u"a5.htm=5;3421846044;3421846044"_s, u"b.htm=9;3421780262;3421780262"_s}));
    }

    void pathAndTime()
    {
        QTemporaryDir dir;
        touch(dir.path(), u"sub/x.txt"_s);
        QFile file(QDir(dir.path()).filePath(u"sub/x.txt"_s));
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QDateTime midnight(QDate(2024, 3, 9), QTime(0, 0));
        // Setting the time to exactly midnight exercises the case where %tm gives only the short
        // local date.
        QVERIFY(file.setFileTime(midnight, QFileDevice::FileModificationTime));
        file.close();
        QStringList lines;
        // %pth gives the scanned folder with a trailing slash, so scanning dir/sub yields
        // "dir/sub/".
        QVERIFY(ScanFolderFiles(dir.path() + u"/sub"_s, lines, u"*.*"_s, false, u"%pth|%tm"_s, nullptr, nullptr, {}));
        // The time is left out at midnight.
        QCOMPARE(lines, QStringList{dir.path() + u"/sub/|"_s + QLocale().toString(QDate(2024, 3, 9), QLocale::ShortFormat)});
    }

    void emptyAndMissingFolders()
    {
        QTemporaryDir dir;
        QStringList lines{u"old"_s};
        // An empty folder and a folder that does not exist both return false and leave the list
        // emptied, with recursion on as well.
        QVERIFY(!ScanFolderFiles(dir.path(), lines, u"*.*"_s, true, u"%fn"_s, nullptr, nullptr, {}));
        QVERIFY(lines.isEmpty());
        QVERIFY(!ScanFolderFiles(dir.path() + u"/nowhere"_s, lines, u"*.*"_s, true, u"%fn"_s, nullptr, nullptr, {}));
        QVERIFY(lines.isEmpty());
    }

    void recursionIsBreadthFirst()
    {
        QTemporaryDir dir;
        touch(dir.path(), u"a/deep/3.htm"_s);
        touch(dir.path(), u"b/2.htm"_s);
        touch(dir.path(), u"RECYCLER/9.htm"_s);
        QStringList lines;
        // Without recursion the root itself holds no file, so the scan returns false.
        QVERIFY(!ScanFolderFiles(dir.path(), lines, u"*.htm"_s, false, u"%fn"_s, nullptr, nullptr, {}));
        QVERIFY(ScanFolderFiles(dir.path(), lines, u"*.htm"_s, true, u"%pth%fn"_s, nullptr, nullptr, {}));
        const QString root = dir.path() + u'/';
        // b/2.htm at depth one comes before a/deep/3.htm at depth two even though "a" sorts first,
        // and nothing under RECYCLER is listed.
        QCOMPARE(lines, (QStringList{root + u"b/2.htm"_s, root + u"a/deep/3.htm"_s}));
    }

    void linkBackUpTheTreeEndsTheScan()
    {
        QTemporaryDir dir;
        touch(dir.path(), u"a/1.htm"_s);
        // A link inside "a" that leads back to the root makes a cycle; the scan must still end and
        // list the one file once.
        QVERIFY(QFile::link(dir.path(), QDir(dir.path()).filePath(u"a/loop"_s)));
        QStringList lines;
        QVERIFY(ScanFolderFiles(dir.path(), lines, u"*.htm"_s, true, u"%fn"_s, nullptr, nullptr, {}));
        QCOMPARE(lines, QStringList{u"1.htm"_s});
    }

    void counterAndProgress()
    {
        QTemporaryDir dir;
        touch(dir.path(), u"1.htm"_s);
        touch(dir.path(), u"2.htm"_s);
        Counter counter;
        counter.tag = 40;
        Progress progress;
        QStringList lines;
        // Two accepted files added to the starting Tag of 40 give the Caption "42"; the progress
        // text is the prefix followed by the folder with its trailing slash.
        QVERIFY(ScanFolderFiles(dir.path(), lines, u"*.htm"_s, false, u"%fn"_s, &counter, &progress, u"Сканирование: "_s));
        QCOMPARE(counter.caption, u"42"_s);
        QCOMPARE(progress.text, u"Сканирование: "_s + dir.path() + u'/');
    }

    void stopRequest()
    {
        QTemporaryDir dir;
        for (const QString &name : {u"1.htm"_s, u"2.htm"_s, u"3.htm"_s})
            touch(dir.path(), name);
        Progress progress;
        // A stop asked for before the first accepted file ends the scan at that file.
        progress.enabled = false;
        QStringList lines;
        // The first accepted file is still added before the stop is seen, the call returns false,
        // and the flag is set back to true for the next scan.
        QVERIFY(!ScanFolderFiles(dir.path(), lines, u"*.htm"_s, false, u"%fn"_s, nullptr, &progress, {}));
        QCOMPARE(lines, QStringList{u"1.htm"_s});
        QVERIFY(progress.enabled);

        // A stop button pressed while the scan runs: the scanner lets events through.
        QObject::connect(&progress, &Progress::textChanged, &progress, [&] {
            // A zero-delay timer runs only when the event loop gets control, so the stop takes
            // effect only because the scanner processes pending events between files; the expected
            // list shows the stop seen at the second file.
            QTimer::singleShot(0, &progress, [&] { progress.enabled = false; });
        });
        QVERIFY(!ScanFolderFiles(dir.path(), lines, u"*.htm"_s, false, u"%fn"_s, nullptr, &progress, {}));
        QCOMPARE(lines, (QStringList{u"1.htm"_s, u"2.htm"_s}));
        QVERIFY(progress.enabled);
    }

    void crc32_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<quint32>("crc");
        // An empty file gives a checksum of 0; "123456789" is the standard CRC-32 check input.
        QTest::newRow("empty") << QByteArray() << 0u;
        QTest::newRow("check value") << QByteArray("123456789") << 0xCBF43926u;
        QTest::newRow("sentence") << QByteArray("The quick brown fox jumps over the lazy dog") << 0x414FA339u;
        // 100000 bytes cycling through 0 to 250 make a file that the row name has spanning several
        // read blocks, so the checksum must carry over between blocks.
        QByteArray big(100000, Qt::Uninitialized);
        for (int i = 0; i < big.size(); ++i)
            big[i] = char(i % 251);
        QTest::newRow("several blocks") << big << 0xB353B8FAu;
    }
    void crc32()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(quint32, crc);
        QTemporaryDir dir;
        touch(dir.path(), u"f.bin"_s, bytes);
        const Crc32Result result = FileCrc32(QDir(dir.path()).filePath(u"f.bin"_s));
        // On success error is 0 and bytes holds the file size.
        QCOMPARE(result.error, 0);
        QCOMPARE(result.crc, crc);
        QCOMPARE(result.bytes, qint64(bytes.size()));
    }

    void crc32OfMissingFile()
    {
        // A file that cannot be opened gives a nonzero error, bytes of -1 and a crc of 0.
        const Crc32Result result = FileCrc32(u"/nonexistent/guide.htm"_s);
        QVERIFY(result.error != 0);
        QCOMPARE(result.bytes, qint64(-1));
        QCOMPARE(result.crc, 0u);
    }

    void changeCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expected");
        // Mode 0 lowers and mode 1 raises Latin and Cyrillic letters alike but leaves Ё and ё as
        // they are; mode 3 raises only the first letter, and only a Cyrillic one; any other mode,
        // and letters the row calls outside the code page, change nothing.
        QTest::newRow("0 lowers, Ё kept") << u"ABC ПРИВЕТ Ёж ЯZ"_s << 0 << u"abc привет Ёж яz"_s;
        QTest::newRow("1 raises, ё kept") << u"abc привет ёж яz"_s << 1 << u"ABC ПРИВЕТ ёЖ ЯZ"_s;
        QTest::newRow("3 first letter only") << u"гайд гайд"_s << 3 << u"Гайд гайд"_s;
        QTest::newRow("3 leaves Latin") << u"guide"_s << 3 << u"guide"_s;
        QTest::newRow("other mode") << u"Текст"_s << 2 << u"Текст"_s;
        QTest::newRow("outside the code page") << u"ÀÉ Ω"_s << 0 << u"ÀÉ Ω"_s;
    }
    void changeCase()
    {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(QString, expected);
        QCOMPARE(ChangeCase1251(text, mode), expected);
    }

    void propertiesByName()
    {
        Progress progress;
        // Names match without regard to case, and an empty text reads back as an empty QString.
        QCOMPARE(GetPropertyByName(&progress, u"TEXT"_s), QVariant(QString()));
        // The int 12 is stored as the string "12".
        SetPropertyByName(&progress, u"Text"_s, 12);
        QCOMPARE(progress.text, u"12"_s);
        // An enum property reads as its key name and is set from one; an unknown key such as
        // "Middle" leaves the value alone.
        QCOMPARE(GetPropertyByName(&progress, u"SIDE"_s), QVariant(u"Left"_s));
        SetPropertyByName(&progress, u"side"_s, u"Right"_s);
        QCOMPARE(progress.side, Progress::Right);
        SetPropertyByName(&progress, u"side"_s, u"Middle"_s);
        QCOMPARE(progress.side, Progress::Right);
        // A missing property or a null object reads as a null QVariant, and setting on a null
        // object is expected to do nothing.
        QVERIFY(GetPropertyByName(&progress, u"missing"_s).isNull());
        QVERIFY(GetPropertyByName(nullptr, u"text"_s).isNull());
        SetPropertyByName(nullptr, u"text"_s, 1);
    }
};

HANDBOOK_TEST_GUILESS_MAIN(FolderScanTest)
#include "FolderScanTest.moc"
