#include "TestSupport.h"
#include "data/HandbookError.h"
#include "data/TIniFile.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TIniFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsByTheRules_data();
    void readsByTheRules();
    void writesKeepOtherLines();
    void writeSeenByAnotherReader();

private:
    QTemporaryDir m_dir;
};

void TIniFileTest::readsByTheRules_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("trimmed key and value") << u"Main"_s << u"series"_s << u"7"_s;
    QTest::newRow("case of Latin names") << u"MAIN"_s << u"SERIES"_s << u"7"_s;
    QTest::newRow("case of Cyrillic names") << u"квест"_s << u"МЕЧ"_s << u"Да; нет"_s;
    QTest::newRow("first key wins") << u"Main"_s << u"dup"_s << u"first"_s;
    QTest::newRow("first section wins") << u"Twice"_s << u"a"_s << u"1"_s;
    QTest::newRow("quotes removed") << u"Main"_s << u"quoted"_s << u" padded "_s;
    QTest::newRow("empty value is not the default") << u"Main"_s << u"empty"_s << QString();
    QTest::newRow("missing key gives default") << u"Main"_s << u"nothing"_s << u"<def>"_s;
    QTest::newRow("missing section gives default") << u"None"_s << u"a"_s << u"<def>"_s;
}

void TIniFileTest::readsByTheRules()
{
    const QString path = TestSupport::writeFile(m_dir.path(), u"rules.ini"_s,
        u"[Main]\r\n  series = 7 \r\ndup=first\r\ndup=second\r\nquoted=\" padded \"\r\nempty=\r\n"
        "[Квест]\r\nмеч=Да; нет\r\n[Twice]\r\na=1\r\n[twice]\r\na=2\r\n"_s);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    TIniFile ini(path);
    const QString value = ini.ReadString(section, key, u"<def>"_s);
    QCOMPARE(value, expected);
    QCOMPARE(value.isNull(), false);
}

void TIniFileTest::writesKeepOtherLines()
{
    const QString path = TestSupport::writeFile(m_dir.path(), u"keep.ini"_s,
        u"; comment\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"_s);
    TIniFile ini(path);
    ini.WriteString(u"a"_s, u"z"_s, u"новое"_s);
    ini.WriteInteger(u"B"_s, u"Y"_s, 5);
    ini.WriteBool(u"C"_s, u"flag"_s, true);
    QCOMPARE(TestSupport::readText(path),
             u"; comment\r\n[A]\r\nx=1\r\nz=новое\r\n\r\n[B]\r\ny=5\r\n[C]\r\nflag=1\r\n"_s);
    ini.EraseSection(u"b"_s);
    QCOMPARE(TestSupport::readText(path), u"; comment\r\n[A]\r\nx=1\r\nz=новое\r\n\r\n[C]\r\nflag=1\r\n"_s);
    QCOMPARE(ini.ReadString(u"A"_s, u"Z"_s, {}), u"новое"_s);
}

void TIniFileTest::writeSeenByAnotherReader()
{
    const QString path = m_dir.filePath(u"new.ini"_s);
    TIniFile writer(path);
    writer.WriteString(u"Quest"_s, u"Поход"_s, u"1"_s);
    TIniFile reader(path);
    QCOMPARE(reader.ReadBool(u"quest"_s, u"ПОХОД"_s, false), true);
}

QTEST_GUILESS_MAIN(TIniFileTest)
#include "TIniFileTest.moc"
