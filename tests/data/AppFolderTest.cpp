/*
 * Tests AppFolder's mapping of relative data paths, written with backslashes or slashes in any
 * letter case, onto the spelling found on disk below a base folder, and its refusal of paths that
 * would leave that folder. initTestCase builds a small tree once in a temporary folder, and the
 * data rows of resolves, symbolicLinks and entriesAreNamesNeverPaths all run against that tree.
 * Refusal shows as an empty string in every check. The link rows add and remove a link on each
 * row, pointing either back into the tree or into a second temporary folder outside it.
 */
#include "TestRegistry.h"
#include "data/AppFolder.h"

#include "TestSupport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class AppFolderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void resolves_data();
    void resolves();
    void programFolder();
    void symbolicLinks_data();
    void symbolicLinks();
    void entriesAreNamesNeverPaths_data();
    void entriesAreNamesNeverPaths();

private:
    // Base folder that every path is resolved below.
    QTemporaryDir m_dir;
    // A sibling folder outside the base, used as the target of links that must be refused.
    QTemporaryDir m_outside;
    // The base with a trailing slash: resolve returns base plus the relative spelling, so expected
    // paths are appended to it directly.
    QString m_base;
};

void AppFolderTest::initTestCase()
{
    // The slash matters beyond the rows: programFolder expects AppFolder::path() to return exactly
    // this, slash included.
    m_base = m_dir.path() + u'/';
    // These three files give the rows their disk spellings to match against: a lower-case folder,
    // a mixed-case subfolder holding a Cyrillic name, and an upper-case folder.
    TestSupport::writeFile(m_dir.path(), u"info/x.inf"_s, u"[a]"_s);
    TestSupport::writeFile(m_dir.path(), u"info/Armor/Шлем.jpg"_s, u"-"_s);
    TestSupport::writeFile(m_dir.path(), u"MOBs/mobs.ini"_s, u"[a]"_s);
}

void AppFolderTest::resolves_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("expected"); // below the base; "<none>" for refused

    QTest::newRow("exact") << u"info\\x.inf"_s << u"info/x.inf"_s;
    // A folder keeps its trailing separator in the result, so "Info\\" comes back as "info/".
    QTest::newRow("folder in other case") << u"Info\\"_s << u"info/"_s;
    QTest::newRow("file in other case") << u"INFO\\X.INF"_s << u"info/x.inf"_s;
    QTest::newRow("upper-case folder on disk") << u"mobs\\"_s << u"MOBs/"_s;
    QTest::newRow("as written") << u"MOBs\\mobs.ini"_s << u"MOBs/mobs.ini"_s;
    QTest::newRow("Cyrillic file name in other case") << u"info\\armor\\шлем.JPG"_s << u"info/Armor/Шлем.jpg"_s;
    QTest::newRow("forward slashes") << u"info/x.inf"_s << u"info/x.inf"_s;
    // Only the part found on disk takes the disk's spelling; the rest keeps the caller's:
    // "Info\\New.INF" gives "info/New.INF".
    QTest::newRow("missing file keeps its spelling") << u"Info\\New.INF"_s << u"info/New.INF"_s;
    QTest::newRow("missing folder keeps its spelling") << u"NPC\\Ann\\a.jpg"_s << u"NPC/Ann/a.jpg"_s;
    // From here every row expects refusal: a ".." part anywhere, a rooted, drive or network path,
    // a name with a colon, a control character, or parts made of dots or dots and blanks.
    QTest::newRow("parent folder refused") << u"info\\..\\..\\etc\\passwd"_s << u"<none>"_s;
    QTest::newRow("bare parent refused") << u".."_s << u"<none>"_s;
    QTest::newRow("absolute path refused") << u"/etc/passwd"_s << u"<none>"_s;
    QTest::newRow("backslash root refused") << u"\\etc\\passwd"_s << u"<none>"_s;
    QTest::newRow("drive letter refused") << u"C:\\Windows\\x.ini"_s << u"<none>"_s;
    QTest::newRow("drive-relative refused") << u"c:x.ini"_s << u"<none>"_s;
    QTest::newRow("parent in the middle refused") << u"info\\..\\..\\x.inf"_s << u"<none>"_s;
    QTest::newRow("parent with forward slash refused") << u"npc/../../x.jpg"_s << u"<none>"_s;
    QTest::newRow("dots read as parent refused") << u"info\\...\\x.inf"_s << u"<none>"_s;
    QTest::newRow("parent with trailing blank refused") << u"info\\.. \\x.inf"_s << u"<none>"_s;
    QTest::newRow("network path refused") << u"\\\\host\\share\\x.jpg"_s << u"<none>"_s;
    QTest::newRow("backslash parent refused") << u"..\\x"_s << u"<none>"_s;
    QTest::newRow("stream name refused") << u"info\\x.inf:hidden"_s << u"<none>"_s;
    QTest::newRow("control character refused") << u"info\\x\t.jpg"_s << u"<none>"_s;
    // "." parts are dropped rather than refused, while dots inside a longer name stay.
    QTest::newRow("current folder parts skipped") << u".\\info\\.\\x.inf"_s << u"info/x.inf"_s;
    QTest::newRow("dots inside a name kept") << u"info\\a..b.jpg"_s << u"info/a..b.jpg"_s;
}

void AppFolderTest::resolves()
{
    QFETCH(QString, relative);
    QFETCH(QString, expected);
    // The static form takes the base explicitly, so these rows need no earlier call to set().
    const QString resolved = AppFolder::resolve(m_base, relative);
    if (expected == u"<none>"_s)
        QCOMPARE(resolved, QString());
    else
        QCOMPARE(resolved, m_base + expected);
}

void AppFolderTest::programFolder()
{
    // set() stores a folder that path() and file() then use, so it must come before them; file()
    // refuses ".." just as resolve does.
    AppFolder::set(m_dir.path());
    QCOMPARE(AppFolder::path(), m_base);
    QCOMPARE(AppFolder::file(u"Info\\X.inf"_s), m_base + u"info/x.inf"_s);
    QCOMPARE(AppFolder::file(u"..\\x"_s), QString());
}

void AppFolderTest::symbolicLinks_data()
{
    QTest::addColumn<QString>("link");     // made below the base
    QTest::addColumn<QString>("target");   // "<out>/..." lies in a folder outside the base
    QTest::addColumn<QString>("relative"); // resolved below the base
    // Only whether the result is empty is compared, not the path itself.
    QTest::addColumn<bool>("found");

    // The link name differs from the asked one in case yet is found, since its target lies inside
    // the base.
    QTest::newRow("file link to a file inside") << u"links/in.inf"_s << u"info/x.inf"_s << u"links\\IN.inf"_s << true;
    // A link whose target is outside the base is refused, even when a missing name below it would
    // otherwise keep its spelling as in the resolves rows.
    QTest::newRow("file link to a file outside") << u"npc/out.jpg"_s << u"<out>/secret.jpg"_s << u"npc\\out.jpg"_s << false;
    QTest::newRow("folder link leading outside") << u"guide"_s << u"<out>"_s << u"guide\\001.htm"_s << false;
    QTest::newRow("missing name below an outside folder link") << u"MOBs2"_s << u"<out>"_s << u"mobs2\\none.jpg"_s << false;
    // A link whose target does not exist is refused.
    QTest::newRow("link to nothing") << u"info/dead.jpg"_s << u"info/none.jpg"_s << u"info\\dead.jpg"_s << false;
    // A link into a folder above it, but still inside the base, is followed and accepted.
    QTest::newRow("link back into the base") << u"info/Armor/up"_s << u"info"_s << u"info\\armor\\UP\\x.inf"_s << true;
}

void AppFolderTest::symbolicLinks()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(QString, relative);
    QFETCH(bool, found);
    // Written on each row so the outside targets exist whichever rows run.
    TestSupport::writeFile(m_outside.path(), u"secret.jpg"_s, u"-"_s);
    TestSupport::writeFile(m_outside.path(), u"001.htm"_s, u"-"_s);
    const QString linkPath = m_base + link;
    // Folders such as links/ and npc/ are not in the tree built by initTestCase, so they are made
    // here.
    QDir().mkpath(QFileInfo(linkPath).absolutePath());
    // "<out>" is five characters: "<out>/secret.jpg" becomes the outside folder plus
    // "/secret.jpg", and "<out>" alone the outside folder itself.
    const QString targetPath = target.startsWith(u"<out>"_s) ? m_outside.path() + target.mid(5) : m_base + target;
    QVERIFY(QFile::link(targetPath, linkPath));
    const QString resolved = AppFolder::resolve(m_base, relative);
    // Removed before comparing, since a failing QCOMPARE returns from the function and would leave
    // the link in place for later rows.
    QFile::remove(linkPath);
    QCOMPARE(!resolved.isEmpty(), found);

    // The program folder itself may be reached through a link.
    const QString viaLink = m_outside.filePath(u"program"_s);
    // This part runs on every row, and QFile::link does not overwrite an existing name, so the old
    // link goes first.
    QFile::remove(viaLink);
    QVERIFY(QFile::link(m_dir.path(), viaLink));
    // The base keeps the link's spelling as given rather than its target, while the rest takes the
    // disk's case.
    QCOMPARE(AppFolder::resolve(viaLink, u"Info\\X.inf"_s), viaLink + u"/info/x.inf"_s);
}

void AppFolderTest::entriesAreNamesNeverPaths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path"); // below the folder; empty: refused
    // entry() takes one name, so backslashes and dots are literal characters and letter case is
    // not changed; empty, ".", "..", a name with "/" and a link leading outside give an empty
    // result.
    QTest::newRow("plain name") << u"001.htm"_s << u"001.htm"_s;
    QTest::newRow("backslash is part of the name") << u"a\\b.htm"_s << u"a\\b.htm"_s;
    QTest::newRow("backslash and dots") << u"..\\x.htm"_s << u"..\\x.htm"_s;
    QTest::newRow("letter case as given") << u"ABC.htm"_s << u"ABC.htm"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("the folder itself") << u"."_s << QString();
    QTest::newRow("the folder above") << u".."_s << QString();
    QTest::newRow("a path") << u"sub/001.htm"_s << QString();
    QTest::newRow("link leading out") << u"out.htm"_s << QString();
    QTest::newRow("link inside") << u"in.htm"_s << u"in.htm"_s;
}

void AppFolderTest::entriesAreNamesNeverPaths()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    // out.htm links to a file outside the base and in.htm to 001.htm in the same folder; both are
    // removed and made again on each row.
    const QString folder = m_dir.filePath(u"guide"_s);
    TestSupport::writeFile(folder, u"001.htm"_s, u"-"_s);
    TestSupport::writeFile(m_outside.path(), u"secret.htm"_s, u"-"_s);
    QFile::remove(folder + u"/out.htm"_s);
    QFile::remove(folder + u"/in.htm"_s);
    QVERIFY(QFile::link(m_outside.filePath(u"secret.htm"_s), folder + u"/out.htm"_s));
    QVERIFY(QFile::link(folder + u"/001.htm"_s, folder + u"/in.htm"_s));
    // Accepted names come back as the folder, a slash and the name exactly as given.
    QCOMPARE(AppFolder::entry(folder, name), path.isEmpty() ? QString() : folder + u'/' + path);
}

HANDBOOK_TEST_GUILESS_MAIN(AppFolderTest)
#include "AppFolderTest.moc"
