/*
 * Checks DataFiles' table of data paths in both directions against the content folder named by
 * HANDBOOK_CONTENT_DIR, then checks that its mastery list matches the calculator's tabs and that
 * each entry names its readers. Table paths use backslashes and may differ in case from disk, so
 * each one goes through AppFolder::resolve before QFileInfo looks at it.
 */
#include "TestRegistry.h"
#include "calc/CalcMasteryTab.h"
#include "data/AppFolder.h"
#include "data/DataFiles.h"
#include "data/TIniFile.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// The table of data paths against the bundled content folder, which the content generator
// writes: each listed path is there as what the table says, and each data file there is listed.
class DataFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyEntryIsInTheContent();
    void everyDataFileOfTheContentIsListed();
    void masteriesAreTheCalculatorsTabs();
    void readersAreNamed();
};

namespace {
const QString kContent = QStringLiteral(HANDBOOK_CONTENT_DIR);
}

void DataFilesTest::everyEntryIsInTheContent()
{
    QSet<QString> seen;
    for (const DataFiles::Entry &entry : DataFiles::all()) {
        // Duplicates are found in lower case because resolution ignores case, so two spellings of
        // one path would name the same file.
        QVERIFY2(!seen.contains(entry.path.toLower()), qPrintable(entry.path));
        seen.insert(entry.path.toLower());
        const QFileInfo info(AppFolder::resolve(kContent, entry.path));
        switch (entry.kind) {
        case DataFiles::Kind::Folder:
            QVERIFY2(info.isDir(), qPrintable(entry.path));
            break;
        case DataFiles::Kind::TextFile:
            QVERIFY2(info.isFile() && info.size() > 0, qPrintable(entry.path));
            break;
        // An INI entry must not only exist but give at least one section when read by TIniFile.
        case DataFiles::Kind::IniFile: {
            QVERIFY2(info.isFile(), qPrintable(entry.path));
            QStringList sections;
            TIniFile(info.filePath()).ReadSections(sections);
            QVERIFY2(!sections.isEmpty(), qPrintable(entry.path));
            break;
        }
        }
    }
}

void DataFilesTest::everyDataFileOfTheContentIsListed()
{
    QSet<QString> listed;
    // Canonical paths make the set comparable with the iterator's files, whatever case or links
    // lie between.
    for (const DataFiles::Entry &entry : DataFiles::all())
        listed.insert(QFileInfo(AppFolder::resolve(kContent, entry.path)).canonicalFilePath());
    int files = 0;
    // Only .inf and .ini files in any subfolder count here, so folder entries such as guide add
    // nothing to the check.
    QDirIterator it(kContent, {u"*.inf"_s, u"*.ini"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QFileInfo(it.next()).canonicalFilePath();
        QVERIFY2(listed.contains(path), qPrintable(path + u" is read by no page in the table"_s));
        ++files;
    }
    // The lower bound keeps an empty or misplaced content folder from passing with nothing to
    // check.
    QVERIFY(files >= 15);
}

void DataFilesTest::masteriesAreTheCalculatorsTabs()
{
    QStringList captions;
    for (int i = 0; i < CalcMasteryTab::kCount; ++i)
        captions.append(CalcMasteryTab::at(i).caption);
    QCOMPARE(captions, DataFiles::masteries());
    QCOMPARE(CalcMasteryTab::at(4).dataFile(), u"info\\Ligthning.inf"_s);
}

void DataFilesTest::readersAreNamed()
{
    for (const DataFiles::Entry &entry : DataFiles::all())
        QVERIFY2(!entry.readers.isEmpty(), qPrintable(entry.path));
    // readBy gives the table's paths for one reader, spelled as the table writes them.
    QCOMPARE(DataFiles::readBy(u"DropPage"), QStringList{u"info\\adrop.inf"_s});
    QCOMPARE(DataFiles::readBy(u"GuidePage"), QStringList{u"guide"_s});
    QVERIFY(DataFiles::readBy(u"SearchIndex").contains(u"MOBs\\mobs.ini"_s));
}

HANDBOOK_TEST_GUILESS_MAIN(DataFilesTest)
#include "DataFilesTest.moc"
