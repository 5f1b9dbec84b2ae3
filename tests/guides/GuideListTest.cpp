/*
 * Checks how the guide list is built from a folder of .htm files, how titles are read from them,
 * how entries are sorted and shown through GuideListModel, how paths become URLs, and which
 * requests a guide view may make. GuideList::load scans a folder, reads each guide's title with
 * readTitle and returns entries whose text joins the title and the file name; the model only holds
 * such entries. TestSupport::writeFile writes the guides into temporary folders, mostly through
 * titledGuide. The bundled test reads the guides shipped next to the fixtures.
 */
#include "TestRegistry.h"
#include "TestSupport.h"
#include "data/HandbookError.h"
#include "guides/FolderScan.h"
#include "guides/GuideList.h"
#include "guides/GuideListModel.h"
#include "guides/GuideUrlPolicy.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {
// Puts the title on a line of its own with CRLF line ends, because readTitle takes the whole line
// after the <title> tag.
QString titledGuide(const QString &title)
{
    return u"<html>\r\n<head>\r\n<title>\r\n"_s + title + u"\r\n</title>\r\n</head>\r\n<body>Текст</body>\r\n</html>\r\n"_s;
}

// The shown texts in list order, so whole lists compare in one step.
QStringList texts(const QList<GuideEntry> &entries)
{
    QStringList result;
    for (const GuideEntry &entry : entries)
        result.append(entry.text);
    return result;
}
} // namespace

class GuideListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sortOrders()
    {
        QTemporaryDir dir;
        // Each entry's text is the title, five blanks and the file name in parentheses.
        TestSupport::writeFile(dir.path(), u"001.htm"_s, titledGuide(u"b: второй по алфавиту"_s));
        TestSupport::writeFile(dir.path(), u"015.htm"_s, titledGuide(u"A: первый по алфавиту"_s));
        TestSupport::writeFile(dir.path(), u"002.htm"_s, titledGuide(u"c: третий"_s));
        TestSupport::writeFile(dir.path(), u"notes.txt"_s, titledGuide(u"не гайд"_s));

        // Alphabetical order ignores letter case, so "A:" comes before "b:"; notes.txt is no guide
        // and is not listed.
        const QList<GuideEntry> alphabetical = GuideList::load(dir.path(), GuideList::Alphabetical);
        QCOMPARE(texts(alphabetical), (QStringList{u"A: первый по алфавиту     (015.htm)"_s,
                                                   u"b: второй по алфавиту     (001.htm)"_s,
                                                   u"c: третий     (002.htm)"_s}));
        QCOMPARE(alphabetical[0].fileName, u"015.htm"_s);

        // By arrival the highest file number comes first: 015, then 002, then 001.
        const QList<GuideEntry> byArrival = GuideList::load(dir.path(), GuideList::ByArrival);
        QCOMPARE(texts(byArrival), (QStringList{u"A: первый по алфавиту     (015.htm)"_s,
                                                u"c: третий     (002.htm)"_s,
                                                u"b: второй по алфавиту     (001.htm)"_s}));
    }

    // The list's rows: the shown text read aloud and as a hint, the file name kept beside it,
    // and a new sort replacing every row.
    void modelRows()
    {
        GuideListModel model;
        // The tester checks the model's consistency after each change and reports any breach as a
        // QtTest failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        // A text whose number differs from the file's: the file name is the one kept.
        model.setEntries({{u"Первый     (001.htm)"_s, u"001.htm"_s, u"Первый"_s},
                          {u"Второй     (02.htm)"_s, u"2.htm"_s, u"Второй"_s}});
        QCOMPARE(model.rowCount(), 2);
        const QModelIndex second = model.index(1, 0);
        QCOMPARE(second.data().toString(), u"Второй     (02.htm)"_s);
        QCOMPARE(second.data(Qt::ToolTipRole).toString(), u"Второй     (02.htm)"_s);
        QCOMPARE(second.data(GuideListModel::FileNameRole).toString(), u"2.htm"_s);
        QCOMPARE(second.data(GuideListModel::TitleRole).toString(), u"Второй"_s);
        // rowOf looks up the kept file name, not the name inside the text, so "02.htm" is not
        // found.
        QCOMPARE(model.rowOf(u"2.htm"_s), 1);
        QCOMPARE(model.rowOf(u"02.htm"_s), -1);
        // A new set of entries replaces every row rather than adding to them.
        model.setEntries({{u"Третий     (003.htm)"_s, u"003.htm"_s, u"Третий"_s}});
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.rowOf(u"2.htm"_s), -1);
        QVERIFY(!model.index(1, 0).isValid());
    }

    void namesThatAreNoNumberComeLast()
    {
        QTemporaryDir dir;
        TestSupport::writeFile(dir.path(), u"12.htm"_s, titledGuide(u"Короткое имя"_s));
        TestSupport::writeFile(dir.path(), u"abc.htm"_s, titledGuide(u"Буквы"_s));
        TestSupport::writeFile(dir.path(), u"003.htm"_s, titledGuide(u"Три"_s));
        TestSupport::writeFile(dir.path(), u"x.h"_s, titledGuide(u"Короче некуда"_s));
        const QList<GuideEntry> entries = GuideList::load(dir.path(), GuideList::ByArrival);
        QCOMPARE(entries.size(), 4);
        // Only 003.htm is taken as a number: read as number 12, 12.htm would come first by
        // arrival. The others follow in an order the test does not fix, hence the sort, and x.h is
        // listed because .h passes the filter.
        QCOMPARE(entries[0].fileName, u"003.htm"_s);
        QStringList rest{entries[1].fileName, entries[2].fileName, entries[3].fileName};
        rest.sort();
        QCOMPARE(rest, (QStringList{u"12.htm"_s, u"abc.htm"_s, u"x.h"_s}));
    }

    void guidesLeadingOutAreNotListed()
    {
        QTemporaryDir program, outside;
        const QString folder = program.filePath(u"guide"_s);
        TestSupport::writeFile(folder, u"001.htm"_s, titledGuide(u"Свой"_s));
        TestSupport::writeFile(outside.path(), u"secret.htm"_s, titledGuide(u"Чужой"_s));
        // One link leads to a guide outside the folder and one to a file that does not exist;
        // neither may be listed.
        QVERIFY(QFile::link(outside.filePath(u"secret.htm"_s), folder + u"/002.htm"_s));
        QVERIFY(QFile::link(outside.filePath(u"none.htm"_s), folder + u"/003.htm"_s));
        QCOMPARE(texts(GuideList::load(folder, GuideList::Alphabetical)), QStringList{u"Свой     (001.htm)"_s});
        // A guide folder that is itself refused lists nothing, not the working folder.
        QVERIFY(GuideList::load(QString(), GuideList::Alphabetical).isEmpty());
    }

    void titles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        // The title is the whole next line with the blanks at its ends kept, and the tag is found
        // in any letter case.
        QTest::newRow("line after <title>") << titledGuide(u"Путь новичка"_s) << u"Путь новичка"_s;
        QTest::newRow("<TITLE> in capitals") << u"<HTML><HEAD>\n<TITLE>\n  Заглавными  \n</TITLE>"_s
                                              << u"  Заглавными  "_s;
        // Even when the title sits on the tag's own line, the line after it is taken, here "<meta
        // x>".
        QTest::newRow("title on the same line: the next line counts")
            << u"<title>Сразу</title>\r\n<meta x>\r\nпотом"_s << u"<meta x>"_s;
        // With no <title>, with nothing after it, or with an empty file, the title is
        // GuideList::untitled().
        QTest::newRow("no title") << u"<html><body>пусто</body></html>\r\n"_s << GuideList::untitled();
        QTest::newRow("<title> on the last line") << u"<html>\r\n<title>"_s << GuideList::untitled();
        QTest::newRow("empty file") << QString() << GuideList::untitled();
        // Read in blocks: a tag torn between two of them is still found.
        QTest::newRow("<title> across a block boundary")
            << QString(16381, u'x') + u"<TiTlE>\r\nНа стыке\r\n"_s << u"На стыке"_s;
        // A title line of 100000 letters is cut to its first 512, with an ellipsis added.
        QTest::newRow("an endless title line is cut")
            << u"<title>\r\n"_s + QString(100000, u'я') + u"\r\n</title>"_s << QString(512, u'я') + u'…';
        // Only the first megabyte is searched, so a tag just past it is not found.
        QTest::newRow("a title beyond the first megabyte is not looked for")
            << QString(1024 * 1024 + 10, u' ') + u"\n<title>\nПоздний\n"_s << GuideList::untitled();
    }
    void titles()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QTemporaryDir dir;
        // writeFile returns the path of the file it wrote.
        QCOMPARE(GuideList::readTitle(TestSupport::writeFile(dir.path(), u"001.htm"_s, text)), title);
    }

    void unreadableGuideNamesTheFile()
    {
        QTemporaryDir dir;
        // A guide listed and gone before its title is read.
        try {
            // The file never existed, as if it were removed between listing and reading; readTitle
            // must raise a HandbookError that names it.
            GuideList::readTitle(dir.path() + u"/077.htm"_s);
            QFAIL("no error raised");
        } catch (const HandbookError &e) {
            QVERIFY2(e.message().contains(u"077.htm"_s), qPrintable(e.message()));
        }
        // A missing folder gives an empty list rather than an error.
        QVERIFY(GuideList::load(dir.path() + u"/missing"_s, GuideList::Alphabetical).isEmpty());
    }

    void oddGuidesCostNoTime()
    {
        QTemporaryDir dir;
        TestSupport::writeFile(dir.path(), u"001.htm"_s, titledGuide(u"Обычный"_s));
        // A 50 MB title line, and a sparse 3 GB file with its title at the start.
        TestSupport::writeFile(dir.path(), u"002.htm"_s, u"<title>\n"_s + QString(50 * 1024 * 1024, u'ж') + u"\n"_s);
        const QString sparse = TestSupport::writeFile(dir.path(), u"003.htm"_s, titledGuide(u"Огромный"_s));
        // truncate grows the file to 3 GiB without writing data; where that fails the test is
        // skipped rather than failed.
        if (::truncate(QFile::encodeName(sparse).constData(), 3ll * 1024 * 1024 * 1024) != 0)
            QSKIP("this file system makes no sparse file");
        QElapsedTimer clock;
        clock.start();
        // Even with these files, the whole load must finish within 2 s.
        const QList<GuideEntry> entries = GuideList::load(dir.path(), GuideList::ByArrival);
        QVERIFY2(clock.elapsed() < 2000, qPrintable(u"%1 ms"_s.arg(clock.elapsed())));
        QCOMPARE(entries.size(), 3);
        // By arrival 003 comes first, with its title read from the start of the huge file.
        QCOMPARE(entries[0].text, u"Огромный     (003.htm)"_s);
        // The 50 MB title line is cut, so the text stays under 1000 characters while still ending
        // in the file name.
        QVERIFY2(entries[1].text.size() < 1000, qPrintable(QString::number(entries[1].text.size())));
        QVERIFY(entries[1].text.startsWith(u"жжж"_s) && entries[1].text.endsWith(u"(002.htm)"_s));
    }

    void backslashIsPartOfAName()
    {
        QTemporaryDir dir;
        TestSupport::writeFile(dir.path(), u"001.htm"_s, titledGuide(u"Первый"_s));
        TestSupport::writeFile(dir.path(), u"a\\b.htm"_s, titledGuide(u"С чертой"_s));
        // A folder "a" with a "b.htm" is another file, not this one.
        TestSupport::writeFile(dir.path(), u"a/b.htm"_s, titledGuide(u"Чужой"_s));
        // The load does not descend into the folder "a", so only the two top-level guides are
        // listed.
        const QList<GuideEntry> entries = GuideList::load(dir.path(), GuideList::Alphabetical);
        // The backslash is an ordinary name character here and appears unchanged in the text.
        QCOMPARE(texts(entries), (QStringList{u"Первый     (001.htm)"_s, u"С чертой     (a\\b.htm)"_s}));
        const QString path = dir.path() + u"/a\\b.htm"_s;
        // The URL turns back into the same path, backslash included.
        QCOMPARE(guideFileUrl(path).toLocalFile(), path);
    }

    void specialFileInPlaceOfAGuide_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("FIFO") << true;
        QTest::newRow("folder") << false;
    }
    void specialFileInPlaceOfAGuide()
    {
        QFETCH(bool, fifo);
        QTemporaryDir dir;
        TestSupport::writeFile(dir.path(), u"001.htm"_s, titledGuide(u"Первый"_s));
        const QString path = dir.filePath(u"002.htm"_s);
        std::optional<TestSupport::Fifo> pipe;
        if (fifo) {
            // A FIFO opened for reading waits for a writer, so an unguarded reader would block
            // here; the Fifo exists in the optional only for the FIFO row.
            pipe.emplace(path);
            QVERIFY(pipe->made());
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        QElapsedTimer clock;
        clock.start();
        QString error;
        try {
            GuideList::load(dir.path(), GuideList::Alphabetical);
        } catch (const HandbookError &e) {
            error = e.message();
        }
        // The load must fail or return within 2 s; for the FIFO it must raise an error naming
        // 002.htm, while a folder need not raise anything.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(u"%1 ms"_s.arg(clock.elapsed())));
        if (fifo)
            QVERIFY2(error.contains(u"002.htm"_s), qPrintable(error));
        // The checksum of such a file is an error as well, at once.
        clock.restart();
        const Crc32Result crc = FileCrc32(path);
        QVERIFY2(clock.elapsed() < 2000, qPrintable(u"%1 ms"_s.arg(clock.elapsed())));
        // Checksumming either kind of file gives an error quickly.
        QVERIFY(crc.error != 0);
    }

    void urlEncode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("spaceAsPlus");
        QTest::addColumn<QString>("encoded");
        // Backslashes become slashes, and blanks become %20, or '+' when spaceAsPlus is set.
        QTest::newRow("blank and backslashes") << u"C:\\Program Files\\guide\\007.htm"_s << false
                                               << u"C:/Program%20Files/guide/007.htm"_s;
        QTest::newRow("blank as plus") << u"a b"_s << true << u"a+b"_s;
        // Cp1251::encode first turns the text into Windows-1251 bytes, so each Cyrillic letter
        // becomes one percent-encoded byte.
        QTest::newRow("Cyrillic in Windows-1251") << u"D:\\Игры\\guide\\001.htm"_s << false
                                                  << u"D:/%C8%E3%F0%FB/guide/001.htm"_s;
        // Punctuation, '~' and '%' included, is percent-encoded, while letters, digits and "-._:/"
        // are kept.
        QTest::newRow("parenthesis and others") << u"x(1)~!%#&+"_s << false << u"x%281%29%7E%21%25%23%26%2B"_s;
        QTest::newRow("kept as they are") << u"-._:/azAZ09"_s << false << u"-._:/azAZ09"_s;
    }
    void urlEncode()
    {
        QFETCH(QString, text);
        QFETCH(bool, spaceAsPlus);
        QFETCH(QString, encoded);
        QCOMPARE(URLEncode(Cp1251::encode(text), spaceAsPlus), encoded);
    }

    void fileUrlOfPathWithBlankCyrillicAndParenthesis()
    {
        const QString path = u"/home/игрок/Tarnvale (копия)/guide/007.htm"_s;
        // Unlike URLEncode, QUrl percent-encodes non-ASCII path characters in UTF-8, and the
        // parentheses appear as %28 and %29 beside the encoded blank.
        const QUrl url = guideFileUrl(path);
        QVERIFY(url.isValid());
        QCOMPARE(url.toLocalFile(), path);
        QCOMPARE(url.toEncoded(),
                 QByteArray("file:///home/%D0%B8%D0%B3%D1%80%D0%BE%D0%BA/Tarnvale%20%28%D0%BA%D0%BE%D0%BF%D0%B8%D1%8F%29/"
                            "guide/007.htm"));
    }

    void requestPolicy_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("the guide") << u"file:///ROOT/007.htm"_s << true;
        QTest::newRow("a picture in a sub-folder") << u"file:///ROOT/pics/map.png"_s << true;
        // "/ROOT/../secret.txt" resolves to a file beside the folder and is refused.
        QTest::newRow("a file beside the folder") << u"file:///ROOT/../secret.txt"_s << false;
        // A folder whose name merely begins with the root's name is refused, so the check compares
        // folders, not string prefixes.
        QTest::newRow("a folder sharing the prefix") << u"file:///ROOTX/007.htm"_s << false;
        QTest::newRow("a system file") << u"file:///etc/passwd"_s << false;
        // Any scheme other than file is refused, and so is a file URL that names a host.
        QTest::newRow("a host") << u"http://127.0.0.1/x.png"_s << false;
        QTest::newRow("https") << u"https://example.org/"_s << false;
        QTest::newRow("a file on a host") << u"file://server/ROOT/007.htm"_s << false;
        QTest::newRow("data") << u"data:text/html,hello"_s << false;
    }
    void requestPolicy()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QTemporaryDir dir;
        const QString root = dir.path() + u"/guide"_s;
        TestSupport::writeFile(root, u"007.htm"_s, titledGuide(u"x"_s));
        // The row's ROOT is replaced by the real folder before the URL is parsed; replace changes
        // the fetched copy in place.
        QCOMPARE(guideRequestAllowed(QUrl(url.replace(u"/ROOT"_s, root)), root), allowed);
    }

    void requestPolicyFollowsLinks()
    {
        QTemporaryDir dir;
        const QString root = dir.path() + u"/guide"_s;
        TestSupport::writeFile(dir.path(), u"secret.txt"_s, u"тайна"_s);
        TestSupport::writeFile(root, u"001.htm"_s, titledGuide(u"x"_s));
        QVERIFY(QFile::link(dir.path() + u"/secret.txt"_s, root + u"/link.txt"_s));
        // A link inside the folder whose target lies outside is refused, so the check looks at
        // where the link leads.
        QVERIFY(!guideRequestAllowed(QUrl::fromLocalFile(root + u"/link.txt"_s), root));
        QVERIFY(guideRequestAllowed(QUrl::fromLocalFile(root + u"/001.htm"_s), root));
    }

    void bundledGuides()
    {
        // The shipped guides lie in ../content/guide, relative to the folder named by
        // HANDBOOK_TEST_FIXTURES.
        const QString folder = QDir(qEnvironmentVariable("HANDBOOK_TEST_FIXTURES")).filePath(u"../content/guide"_s);
        const QList<GuideEntry> alphabetical = GuideList::load(folder, GuideList::Alphabetical);
        const QList<GuideEntry> byArrival = GuideList::load(folder, GuideList::ByArrival);
        // There must be between six and ten guides, and the two orders must differ for the sort
        // choice to matter.
        QVERIFY(alphabetical.size() >= 6 && alphabetical.size() <= 10);
        QVERIFY(texts(alphabetical) != texts(byArrival));
        static const QRegularExpression picture(u"src=\"([^\"]+)\""_s);
        for (const GuideEntry &entry : alphabetical) {
            // Every shown text carries a guide number above zero and a title read from the file.
            QVERIFY2(GuideList::guideNumber(entry.text) > 0, qPrintable(entry.text));
            QVERIFY(!entry.text.startsWith(GuideList::untitled()));
            const QString html = TestSupport::readText(QDir(folder).filePath(entry.fileName));
            // Each guide declares the windows-1251 charset, and every picture its src names exists
            // in the folder.
            QVERIFY(html.contains(u"charset=windows-1251"_s));
            for (const QRegularExpressionMatch &match : picture.globalMatch(html)) {
                const QString path = QDir(folder).filePath(match.captured(1));
                QVERIFY2(QFileInfo::exists(path), qPrintable(path));
            }
        }
    }
};

HANDBOOK_TEST_GUILESS_MAIN(GuideListTest)
#include "GuideListTest.moc"
