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

private:
    QTemporaryDir m_dir;
    QString m_base;
};

void AppFolderTest::initTestCase()
{
    m_base = m_dir.path() + u'/';
    TestSupport::writeFile(m_dir.path(), u"info/x.inf"_s, u"[a]"_s);
    TestSupport::writeFile(m_dir.path(), u"info/Armor/Шлем.jpg"_s, u"-"_s);
    TestSupport::writeFile(m_dir.path(), u"MOBs/mobs.ini"_s, u"[a]"_s);
}

void AppFolderTest::resolves_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("expected"); // below the base; "<none>" for refused

    QTest::newRow("exact") << u"info\\x.inf"_s << u"info/x.inf"_s;
    QTest::newRow("folder in other case") << u"Info\\"_s << u"info/"_s;
    QTest::newRow("file in other case") << u"INFO\\X.INF"_s << u"info/x.inf"_s;
    QTest::newRow("upper-case folder on disk") << u"mobs\\"_s << u"MOBs/"_s;
    QTest::newRow("as written") << u"MOBs\\mobs.ini"_s << u"MOBs/mobs.ini"_s;
    QTest::newRow("Cyrillic file name in other case") << u"info\\armor\\шлем.JPG"_s << u"info/Armor/Шлем.jpg"_s;
    QTest::newRow("forward slashes") << u"info/x.inf"_s << u"info/x.inf"_s;
    QTest::newRow("missing file keeps its spelling") << u"Info\\New.INF"_s << u"info/New.INF"_s;
    QTest::newRow("missing folder keeps its spelling") << u"NPC\\Ann\\a.jpg"_s << u"NPC/Ann/a.jpg"_s;
    QTest::newRow("parent folder refused") << u"info\\..\\..\\etc\\passwd"_s << u"<none>"_s;
    QTest::newRow("bare parent refused") << u".."_s << u"<none>"_s;
    QTest::newRow("absolute path refused") << u"/etc/passwd"_s << u"<none>"_s;
    QTest::newRow("backslash root refused") << u"\\etc\\passwd"_s << u"<none>"_s;
    QTest::newRow("drive letter refused") << u"C:\\Windows\\x.ini"_s << u"<none>"_s;
    QTest::newRow("drive-relative refused") << u"c:x.ini"_s << u"<none>"_s;
}

void AppFolderTest::resolves()
{
    QFETCH(QString, relative);
    QFETCH(QString, expected);
    const QString resolved = AppFolder::resolve(m_base, relative);
    if (expected == u"<none>"_s)
        QCOMPARE(resolved, QString());
    else
        QCOMPARE(resolved, m_base + expected);
}

void AppFolderTest::programFolder()
{
    AppFolder::set(m_dir.path());
    QCOMPARE(AppFolder::path(), m_base);
    QCOMPARE(AppFolder::file(u"Info\\X.inf"_s), m_base + u"info/x.inf"_s);
    QCOMPARE(AppFolder::file(u"..\\x"_s), QString());
}

QTEST_GUILESS_MAIN(AppFolderTest)
#include "AppFolderTest.moc"
