/*
 * Tests how QuestStateFile adopts an older spcalc.ini, refuses to when a current file exists, and
 * opens a missing file empty. takeOverOldFile is called before a QuestStateFile is built on the
 * same directory, and eraseOldPlan is then expected to strip the plan sections from the adopted
 * file.
 */
#include "TestRegistry.h"
#include "TestSupport.h"
#include "quests/QuestStateFile.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The marks file of an older version also held a calculator plan; taking it over must keep
// the marks and drop only the plan.
class QuestStateFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void takesOverOldFile();
    void leavesOldFileWhenCurrentExists();
    void opensMissingFileEmpty();
};

namespace {
// Lines end in CRLF; Main, Now, Want, WantSkills and NowSkills are the plan to be dropped, while
// the named quest section and Levels must survive.
const QString kOldContent = u"[Main]\r\nplan=1\r\n[Now]\r\nlvl=10\r\n[Поиск кузнеца]\r\ndone=1\r\n"
                            u"[WantSkills]\r\n0/1=3\r\n[Want]\r\nlvl=20\r\n[NowSkills]\r\n0/1=2\r\n"
                            u"[Levels]\r\n1=2\r\n"_s;
}

void QuestStateFileTest::takesOverOldFile()
{
    QTemporaryDir dir;
    TestSupport::writeFile(dir.path(), u"spcalc.ini"_s, kOldContent);

    // Returns true when it adopted the old file, after which spcalc.ini must no longer exist.
    QVERIFY(QuestStateFile::takeOverOldFile(dir.path()));
    QuestStateFile file(dir.path());
    file.eraseOldPlan();

    QVERIFY(!QFileInfo::exists(dir.filePath(u"spcalc.ini"_s)));
    QCOMPARE(file.FileName(), dir.filePath(u"quests.doit"_s));
    QStringList sections;
    file.ReadSections(sections);
    QCOMPARE(sections, (QStringList{u"Поиск кузнеца"_s, u"Levels"_s}));
    // The section name is given in lower case here, so lookups are expected to ignore letter case.
    QCOMPARE(file.ReadString(u"поиск кузнеца"_s, u"done"_s, {}), u"1"_s);
    // What is on disk, not only in memory.
    QCOMPARE(TestSupport::readText(dir.filePath(u"quests.doit"_s)),
             u"[Поиск кузнеца]\r\ndone=1\r\n[Levels]\r\n1=2\r\n"_s);
}

void QuestStateFileTest::leavesOldFileWhenCurrentExists()
{
    QTemporaryDir dir;
    TestSupport::writeFile(dir.path(), u"spcalc.ini"_s, kOldContent);
    // Another letter case of the same name is the same file to the program.
    TestSupport::writeFile(dir.path(), u"Quests.DOIT"_s, u"[Levels]\r\n1=1\r\n"_s);

    // Returns false because a current file exists under another case; the old file must stay byte
    // for byte.
    QVERIFY(!QuestStateFile::takeOverOldFile(dir.path()));
    QuestStateFile file(dir.path());

    QCOMPARE(TestSupport::readText(dir.filePath(u"spcalc.ini"_s)), kOldContent);
    // The existing file's own spelling is reported, not quests.doit.
    QCOMPARE(file.FileName(), dir.filePath(u"Quests.DOIT"_s));
    QCOMPARE(file.ReadInteger(u"Levels"_s, u"1"_s, 0), 1);
}

void QuestStateFileTest::opensMissingFileEmpty()
{
    QTemporaryDir dir;
    QVERIFY(!QuestStateFile::takeOverOldFile(dir.path()));
    QuestStateFile file(dir.path());
    QVERIFY(!file.SectionExists(u"Levels"_s));
    // Opening must not create the file; the first write does, in the same CRLF format.
    QVERIFY(!QFileInfo::exists(file.FileName()));

    file.WriteInteger(u"Levels"_s, u"3"_s, 2);
    QCOMPARE(TestSupport::readText(dir.filePath(u"quests.doit"_s)).trimmed(), u"[Levels]\r\n3=2"_s);
}

HANDBOOK_TEST_GUILESS_MAIN(QuestStateFileTest)
#include "QuestStateFileTest.moc"
