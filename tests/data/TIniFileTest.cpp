/*
 * Exercises TIniFile, a reader and writer of sectioned key=value text, through Qt Test slots that
 * each build a small file on disk or in memory and compare lookups, lists or rewritten bytes with
 * what the rules demand. Reads cover trimming, case-insensitive Latin and Cyrillic names,
 * first-match rules, quoting, odd line ends, number parsing and size caps. Writes cover where new
 * lines land, what else survives, several writers on one file and failed writes. Each data-driven
 * slot is paired with a _data slot whose columns it fetches by name, and slots that need no
 * private folder share m_dir.
 */
#include "TestRegistry.h"
#include "TestSupport.h"
#include "data/HandbookError.h"
#include "data/TIniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Qt Test runs every slot ending in _data first to fill rows, then runs its partner slot once per
// row.
class TIniFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsByTheRules_data();
    void readsByTheRules();
    void readsOddFiles_data();
    void readsOddFiles();
    void readsKeysInAnyOrder();
    void readsNumbers_data();
    void readsNumbers();
    void listsKeysAndSections();
    void listsStopAtTheByteLimit_data();
    void listsStopAtTheByteLimit();
    void valuesStopAt2047Characters_data();
    void valuesStopAt2047Characters();
    void survivesHostileBytes();
    void copiesAndMovesKeepLookups();
    void writtenKeysReadBack_data();
    void writtenKeysReadBack();
    void writesKeepOtherLines();
    void writesPlaceNewLines_data();
    void writesPlaceNewLines();
    void writeSeenByAnotherReader();
    void writerTrimsLikeTheReader();
    void writeKeepsOtherWritersChanges();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();

private:
    // Temporary folder shared by the slots and removed with the test object; slots that reuse one
    // file name in it overwrite that file on each row.
    QTemporaryDir m_dir;
};

// Every row reads the same file written in readsByTheRules; "<def>" is the default passed there,
// so it marks a key or section that was not found.
void TIniFileTest::readsByTheRules_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("trimmed key and value") << u"Main"_s << u"series"_s << u"7"_s;
    QTest::newRow("case of Latin names") << u"MAIN"_s << u"SERIES"_s << u"7"_s;
    // The file spells the section [Квест] and the key меч in other cases, so lookups must fold the
    // case of Cyrillic letters; the value keeps its inner semicolon and blank.
    QTest::newRow("case of Cyrillic names") << u"квест"_s << u"МЕЧ"_s << u"Да; нет"_s;
    QTest::newRow("first key wins") << u"Main"_s << u"dup"_s << u"first"_s;
    // [Twice] and [twice] are one name when case is ignored, so the first section's a=1 is read
    // and the later a=2 is never seen.
    QTest::newRow("first section wins") << u"Twice"_s << u"a"_s << u"1"_s;
    QTest::newRow("quotes removed") << u"Main"_s << u"quoted"_s << u" padded "_s;
    // empty= exists, so the result is an empty string, not the default; QCOMPARE treats null and
    // empty QString as equal, so the isNull check in readsByTheRules supplies the difference.
    QTest::newRow("empty value is not the default") << u"Main"_s << u"empty"_s << QString();
    QTest::newRow("missing key gives default") << u"Main"_s << u"nothing"_s << u"<def>"_s;
    QTest::newRow("missing section gives default") << u"None"_s << u"a"_s << u"<def>"_s;
}

void TIniFileTest::readsByTheRules()
{
    // Lines end in CRLF; "  series = 7 " tests trimming of both key and value, and dup appears
    // twice in [Main].
    const QString path = TestSupport::writeFile(m_dir.path(), u"rules.ini"_s,
        u"[Main]\r\n  series = 7 \r\ndup=first\r\ndup=second\r\nquoted=\" padded \"\r\nempty=\r\n"
        "[Квест]\r\nмеч=Да; нет\r\n[Twice]\r\na=1\r\n[twice]\r\na=2\r\n"_s);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    TIniFile ini(path);
    const QString value = ini.ReadString(section, key, u"<def>"_s);
    QCOMPARE(value, expected);
    // No result may be null: a found empty value must come back as an empty, non-null string.
    QCOMPARE(value.isNull(), false);
}

void TIniFileTest::readsKeysInAnyOrder()
{
    // Lookups start after the key found last: a repeated key there must still read its first value.
    const TIniFile ini = TIniFile::fromBytes("[s]\r\nDup=first\r\nx=1\r\n dup = second\r\nx=2\r\ny=3\r\n[t]\r\ny=4\r\nz=5\r\n"_ba);
    // The reads jump between s and t and back, and repeat keys in other cases, so a search that
    // starts after the last match must wrap round to the section start; dup under t is absent and
    // gives the default "-".
    const struct
    {
        QString section, key, expected;
    } reads[] = {{u"s"_s, u"dup"_s, u"first"_s}, {u"s"_s, u"x"_s, u"1"_s},   {u"s"_s, u"DUP"_s, u"first"_s},
                 {u"s"_s, u"X"_s, u"1"_s},       {u"s"_s, u"y"_s, u"3"_s},   {u"t"_s, u"y"_s, u"4"_s},
                 {u"t"_s, u"z"_s, u"5"_s},       {u"s"_s, u"y"_s, u"3"_s},   {u"t"_s, u"y"_s, u"4"_s},
                 {u"t"_s, u" Z "_s, u"5"_s},     {u"t"_s, u"dup"_s, u"-"_s}, {u"s"_s, u"Dup"_s, u"first"_s}};
    for (const auto &read : reads)
        QCOMPARE(ini.ReadString(read.section, read.key, u"-"_s), read.expected);
}

// Each row holds raw file bytes, then the section and key to look up and the expected result, with
// "<def>" meaning not found.
void TIniFileTest::readsOddFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // After the = a semicolon is no comment marker: the whole trimmed rest of the line, "a;b ;
    // c;", is the value.
    QTest::newRow("semicolon belongs to the value") << QByteArray("[s]\r\nk = a;b ; c;\r\n") << u"s"_s << u"k"_s << u"a;b ; c;"_s;
    QTest::newRow("key ends at the first =") << QByteArray("[s]\nk=a=b\n") << u"s"_s << u"k"_s << u"a=b"_s;
    QTest::newRow("blanks inside a key") << QByteArray("[s]\n\tmy key\t= v\n") << u"s"_s << u"MY KEY"_s << u"v"_s;
    QTest::newRow("single quotes removed") << QByteArray("[s]\nk='a b'\n") << u"s"_s << u"k"_s << u"a b"_s;
    // A mismatched pair of quotes stays in the value, while the matched pairs in the rows around
    // it are removed and a lone " counts as no pair.
    QTest::newRow("unmatched quotes kept") << QByteArray("[s]\nk='a b\"\n") << u"s"_s << u"k"_s << u"'a b\""_s;
    QTest::newRow("a lone quote kept") << QByteArray("[s]\nk=\"\n") << u"s"_s << u"k"_s << u"\""_s;
    QTest::newRow("empty quotes are empty") << QByteArray("[s]\nk=\"\"\n") << u"s"_s << u"k"_s << QString();
    QTest::newRow("a line starting with ; is a key") << QByteArray("[s]\n;k=1\n") << u"s"_s << u";k"_s << u"1"_s;
    QTest::newRow("[x]=1 is a key") << QByteArray("[s]\n[x]=1\n") << u"s"_s << u"[x]"_s << u"1"_s;
    // "[t] ; note" does not end with ], so it opens no section and k=1 still belongs to s.
    QTest::newRow("text after ] opens no section") << QByteArray("[s]\n[t] ; note\nk=1\n") << u"s"_s << u"k"_s << u"1"_s;
    // The name runs from the first [ to the last ], so "[A]B]" names the section "A]B", matched
    // here in lower case.
    QTest::newRow("the last ] ends the name") << QByteArray("[A]B]\nk=2\n") << u"a]b"_s << u"k"_s << u"2"_s;
    QTest::newRow("line without = is no key") << QByteArray("[s]\nk\n") << u"s"_s << u"k"_s << u"<def>"_s;
    QTest::newRow("empty key name is no key") << QByteArray("[s]\n=v\n") << u"s"_s << QString() << u"<def>"_s;
    // Keys before the first header belong to no section, not even to one with an empty name.
    QTest::newRow("lines before any section") << QByteArray("k=1\n[s]\n") << u""_s << u"k"_s << u"<def>"_s;
    QTest::newRow("blanks inside the brackets") << QByteArray("[ s x ]\nk=1\n") << u"S X"_s << u"k"_s << u"1"_s;
    QTest::newRow("LF line ends") << QByteArray("[s]\nk=1\nj=2") << u"s"_s << u"j"_s << u"2"_s;
    // Line ends may be CRLF, LF or a lone CR, and the last line may lack one.
    QTest::newRow("lone CR line ends") << QByteArray("[s]\rk=1\rj=2\r") << u"s"_s << u"j"_s << u"2"_s;
    QTest::newRow("no line end at all") << QByteArray("[s]") << u"s"_s << u"k"_s << u"<def>"_s;
    // Ё and Ї lie outside the contiguous range of the other Cyrillic letters in Cp1251, yet their
    // case must still fold.
    QTest::newRow("Cyrillic outside the main block")
        << Cp1251::encode(u"[ЁЛКА]\nЇЖАК=ї\n") << u"ёлка"_s << u"їжак"_s << u"ї"_s;
    // The looked-up name holds a character Cp1251 cannot encode; it must not be turned into ? and
    // so hit the stored "ключ?".
    QTest::newRow("name the file cannot hold matches nothing")
        << Cp1251::encode(u"[s]\nключ?=1\n") << u"s"_s << u"ключ☃"_s << u"<def>"_s;
    // 0x98 maps to no character in Cp1251, so it reads as U+FFFD, which must also match in section
    // and key names once case is folded.
    QTest::newRow("undefined byte 0x98") << QByteArray("[s]\nk=a\x98z\n") << u"s"_s << u"k"_s << u"a\uFFFDz"_s;
    QTest::newRow("0x98 in a listed name") << QByteArray("[s\x98]\nk\x98=1\n") << u"S\uFFFD"_s << u"K\uFFFD"_s << u"1"_s;
    // The explicit length keeps the embedded NUL bytes, where a length-less constructor would
    // stop; a NUL inside a line or on its own line must not hide the later j=2.
    QTest::newRow("NUL bytes") << QByteArray("[s]\nk=a\0b\n\0\nj=2\n", 17) << u"s"_s << u"j"_s << u"2"_s;
}

void TIniFileTest::readsOddFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // Both checks below must agree: the file read from disk and the same bytes handed to
    // fromBytes.
    const QString path = m_dir.filePath(u"odd.ini"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    QCOMPARE(TIniFile(path).ReadString(section, key, u"<def>"_s), expected);
    QCOMPARE(TIniFile::fromBytes(bytes).ReadString(section, key, u"<def>"_s), expected);
}

// 77 is the default passed to ReadInteger, so a row expecting 77 marks a value that must be
// rejected whole, not parsed up to its first bad character.
void TIniFileTest::readsNumbers_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("truth");

    QTest::newRow("decimal") << u"12"_s << 12 << true;
    QTest::newRow("minus") << u"-12"_s << -12 << true;
    QTest::newRow("plus") << u"+7"_s << 7 << true;
    QTest::newRow("zero is false") << u"0"_s << 0 << false;
    // Hex comes with a $ or 0x/0X prefix and digits in either case; a prefix or sign with no
    // digits after it is malformed.
    QTest::newRow("dollar hex") << u"$1F"_s << 31 << true;
    QTest::newRow("0x hex") << u"0x1f"_s << 31 << true;
    QTest::newRow("0X hex") << u"0X1F"_s << 31 << true;
    QTest::newRow("0x alone") << u"0x"_s << 77 << true;
    QTest::newRow("dollar alone") << u"$"_s << 77 << true;
    QTest::newRow("sign alone") << u"-"_s << 77 << true;
    QTest::newRow("empty") << QString() << 77 << true;
    QTest::newRow("trailing letters") << u"12abc"_s << 77 << true;
    QTest::newRow("trailing letters after hex") << u"0x1G"_s << 77 << true;
    QTest::newRow("decimal point") << u"1.5"_s << 77 << true;
    QTest::newRow("inner blank") << u"1 000"_s << 77 << true;
    // Decimal input must fit a signed 32-bit int: 2147483648 is one past the largest and gives the
    // default rather than wrapping.
    QTest::newRow("largest") << u"2147483647"_s << 2147483647 << true;
    QTest::newRow("smallest") << u"-2147483648"_s << int(-2147483647 - 1) << true;
    QTest::newRow("too large") << u"2147483648"_s << 77 << true;
    QTest::newRow("far too large") << u"99999999999999999999999"_s << 77 << true;
    // Hex may use all 32 bits, so $FFFFFFFF wraps to -1, while nine hex digits overflow and give
    // the default.
    QTest::newRow("hex spans 32 bits") << u"$FFFFFFFF"_s << -1 << true;
    QTest::newRow("hex too large") << u"$100000000"_s << 77 << true;
    // Text such as да is no number, so ReadBool gives its default too instead of reading any word
    // as true.
    QTest::newRow("text is false default") << u"да"_s << 77 << true;
}

void TIniFileTest::readsNumbers()
{
    QFETCH(QString, value);
    QFETCH(int, expected);
    QFETCH(bool, truth);
    // The value line is encoded with Cp1251 so the Cyrillic row is stored as a file would hold it.
    const TIniFile ini = TIniFile::fromBytes(Cp1251::encode(QString(u"[n]\r\nv=" + value + u"\r\n")));
    QCOMPARE(ini.ReadInteger(u"n"_s, u"v"_s, 77), expected);
    // ReadBool with a default of true is false only for a value that parses to 0; a malformed
    // value returns that default.
    QCOMPARE(ini.ReadBool(u"n"_s, u"v"_s, true), truth);
    if (expected == 77)
        QCOMPARE(ini.ReadBool(u"n"_s, u"v"_s, false), false); // malformed gives the default
    QCOMPARE(ini.ReadInteger(u"n"_s, u"missing"_s, -5), -5);
}

void TIniFileTest::listsKeysAndSections()
{
    const TIniFile ini = TIniFile::fromBytes(Cp1251::encode(
        u"[Zeta]\r\nb=1\r\na=2\r\nB=3\r\n[Empty]\r\n; only a comment\r\n[Альфа]\r\nключ=1\r\n[zeta]\r\nc=4\r\n"_s));
    // Seeded with a stale entry to show that ReadSection replaces the list instead of appending to
    // it.
    QStringList list{u"stale"_s};
    ini.ReadSection(u"ZETA"_s, list);
    // Only the keys of the first matching section, in file order: B=3 repeats b when case is
    // ignored and is left out, and c from the later [zeta] is not listed.
    QCOMPARE(list, (QStringList{u"b"_s, u"a"_s}));
    ini.ReadSection(u"nowhere"_s, list);
    QVERIFY(list.isEmpty());
    QCOMPARE(ini.ReadSection(u"Empty"_s), QStringList());
    ini.ReadSections(list);
    // Each section is listed once, in its first spelling and order; [zeta] repeats Zeta and is
    // left out.
    QCOMPARE(list, (QStringList{u"Zeta"_s, u"Empty"_s, u"Альфа"_s}));

    QVERIFY(ini.SectionExists(u"zeta"_s));
    QVERIFY(ini.SectionExists(u"АЛЬФА"_s));
    // A header with no keys under it does not count as an existing section.
    QVERIFY(!ini.SectionExists(u"Empty"_s));
    QVERIFY(!ini.SectionExists(u"nowhere"_s));
    QVERIFY(ini.ValueExists(u"zeta"_s, u"A"_s));
    QVERIFY(ini.ValueExists(u"альфа"_s, u"КЛЮЧ"_s));
    QVERIFY(!ini.ValueExists(u"zeta"_s, u"c"_s)); // only in the repeated section
    QVERIFY(!ini.ValueExists(u"nowhere"_s, u"a"_s));
    QCOMPARE(ini.ReadString(u"zeta"_s, u"b"_s, {}), u"1"_s);

    QStringList none{u"stale"_s};
    // A file that does not exist gives an empty list and clears the stale entry as well.
    TIniFile(m_dir.filePath(u"absent.ini"_s)).ReadSections(none);
    QVERIFY(none.isEmpty());
}

void TIniFileTest::listsStopAtTheByteLimit_data()
{
    QTest::addColumn<bool>("sections");
    QTest::newRow("key list") << false;
    QTest::newRow("section list") << true;
}

// With sections set, each name becomes a header followed by k=1; otherwise all names are keys
// under one [s].
void TIniFileTest::listsStopAtTheByteLimit()
{
    QFETCH(bool, sections);
    // 2047 names of 7 bytes, each with its terminator, and the final terminator make 16377
    // bytes; a 6-byte name fills the list to exactly 16384; one more name does not fit.
    QByteArray bytes = sections ? QByteArray() : QByteArray("[s]\n");
    QStringList expected;
    auto add = [&](const QByteArray &name) {
        bytes += sections ? QByteArray('[' + name + "]\nk=1\n") : QByteArray(name + "=1\n");
        expected += QString::fromLatin1(name);
    };
    // 1000000 + i gives 2047 distinct seven-digit names, 1000000 to 1002046.
    for (int i = 0; i < 2047; ++i)
        add(QByteArray::number(1000000 + i));
    add("sixsix");
    // x is the name that no longer fits and must be left out of the list.
    bytes += sections ? QByteArray("[x]\nk=1\n") : QByteArray("x=1\n");
    const TIniFile ini = TIniFile::fromBytes(bytes);
    QStringList list;
    if (sections)
        ini.ReadSections(list);
    else
        ini.ReadSection(u"s"_s, list);
    QCOMPARE(list.size(), expected.size());
    QCOMPARE(list, expected);
    // A name beyond the list can still be read directly.
    QVERIFY(sections ? ini.SectionExists(u"x"_s) : ini.ValueExists(u"s"_s, u"x"_s));
}

// The stored value is length characters, optionally wrapped in double quotes; expected is how many
// of them ReadString must return.
void TIniFileTest::valuesStopAt2047Characters_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("quoted");
    QTest::addColumn<int>("expected");
    QTest::newRow("2047") << 2047 << false << 2047;
    QTest::newRow("2048") << 2048 << false << 2047;
    QTest::newRow("50000") << 50000 << false << 2047;
    QTest::newRow("quoted 2047") << 2047 << true << 2047;
    // Quoted rows expect the quotes gone and 2047 letters kept, so the cut never leaves a lone
    // opening quote in the value.
    QTest::newRow("quoted 2048") << 2048 << true << 2047;
}

void TIniFileTest::valuesStopAt2047Characters()
{
    QFETCH(int, length);
    QFETCH(bool, quoted);
    QFETCH(int, expected);
    QString value;
    for (int i = 0; i < length; ++i)
        value += QChar(u"абвгд"[i % 5]);
    const QString stored = quoted ? u'"' + value + u'"' : value;
    const TIniFile ini = TIniFile::fromBytes(Cp1251::encode(QString(u"[s]\r\nk=" + stored + u"\r\nnext=1\r\n")));
    QCOMPARE(ini.ReadString(u"s"_s, u"k"_s, {}), value.left(expected));
    // The rest of an over-long line is skipped rather than read as more lines, so next=1 is still
    // found.
    QCOMPARE(ini.ReadInteger(u"s"_s, u"next"_s, 0), 1);
}

void TIniFileTest::survivesHostileBytes()
{
    // One 50 MB line without a line end, full of NULs, brackets, "=" and 0x98.
    QByteArray line(50 * 1024 * 1024, '\0');
    // Every 97th byte takes the next character of a seven-byte pattern, so brackets, =, CR and
    // semicolons land scattered through NUL padding.
    for (qsizetype i = 0; i < line.size(); i += 97)
        line[i] = "[=]\x98\r;x"[(i / 97) % 7];
    const TIniFile huge = TIniFile::fromBytes("[s]\n" + line);
    QCOMPARE(huge.ReadString(u"s"_s, u"k"_s, u"<def>"_s), u"<def>"_s);
    QStringList list;
    huge.ReadSections(list);
    // The section list must still begin with s; how the rest of the line splits up is not checked.
    QCOMPARE(list.first(), u"s"_s);

    for (qsizetype i = 0; i < line.size(); i += 97)
        line[i] = "=\x98x"[(i / 97) % 3];
    const TIniFile key = TIniFile::fromBytes("[s]\nk=" + line);
    const QString value = key.ReadString(u"s"_s, u"k"_s, {});
    QCOMPARE(value.size(), 2047);
}

void TIniFileTest::writtenKeysReadBack_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // Keys that start like a comment or a section header, and values holding ;, = or ], must each
    // come back exactly as written.
    QTest::newRow("semicolon first") << u";ключ"_s << u"1"_s;
    QTest::newRow("lone semicolon") << u";"_s << u"a;b"_s;
    QTest::newRow("bracketed") << u"[x]"_s << u"1"_s;
    QTest::newRow("bracketed, value ends with ]") << u"[x]"_s << u"a]"_s;
    QTest::newRow("bracket first only") << u"[Квест"_s << u"[1]"_s;
    QTest::newRow("blanks inside") << u"Рассекающий удар"_s << u"3"_s;
    QTest::newRow("Cyrillic capitals") << u"ЁЛКА"_s << u"да; нет"_s;
    QTest::newRow("equals in the value") << u"k"_s << u"a=b"_s;
}

void TIniFileTest::writtenKeysReadBack()
{
    QFETCH(QString, key);
    QFETCH(QString, value);

    // A private folder for each row, so every row starts from the same two-line file.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"plan.spc"_s);
    TestSupport::writeFile(dir.path(), u"plan.spc"_s, u"[Main]\r\nold=1\r\n"_s);
    // The first pass writes into the existing [Main] and the second into a new [New], which must
    // be appended; the second pass also sees the key from the first.
    for (const QString &section : {u"Main"_s, u"New"_s}) {
        // A fresh TIniFile for each write and a separate reader make the check depend only on the
        // bytes in the file.
        TIniFile(path).WriteString(section, key, value);
        const TIniFile reader(path);
        QCOMPARE(reader.ReadString(section, key, u"<def>"_s), value);
        QVERIFY(reader.ValueExists(section, key));
        QVERIFY(reader.ReadSection(section).contains(key));
        QVERIFY(reader.SectionExists(section));
        // Nothing else appeared or went.
        QStringList sections;
        reader.ReadSections(sections);
        // After the Main pass only Main exists; after the New pass, Main and then New.
        QCOMPARE(sections, (QStringList{u"Main"_s, u"New"_s}.mid(0, section == u"Main"_s ? 1 : 2)));
        QCOMPARE(reader.ReadString(u"Main"_s, u"old"_s, QString()), u"1"_s);
    }
}

void TIniFileTest::copiesAndMovesKeepLookups()
{
    // Short names live inside the string object itself, so a copy or move that kept the
    // original's index would look into the original, freed here before the reads.
    auto make = [] { return std::make_unique<TIniFile>(TIniFile::fromBytes("[a]\nk=1\n[b]\nk=2\n")); };
    // source2 reads section b first, so it is moved while its remembered lookup position is not
    // the first section.
    auto original = make(), source = make(), source2 = make();
    QCOMPARE(source2->ReadString(u"b"_s, u"k"_s, {}), u"2"_s); // remembers section b
    TIniFile copy(*original);
    TIniFile assigned = TIniFile::fromBytes("[x]\nk=0\n");
    // Assigning over an object with its own [x] must drop x, as the last read in the loop checks.
    assigned = *original;
    TIniFile moved(std::move(*source));
    TIniFile moveAssigned = TIniFile::fromBytes("[x]\nk=0\n");
    moveAssigned = std::move(*source2);
    // All three originals are destroyed before any read, so a lookup still pointing into them
    // would fail the checks below.
    original.reset();
    source.reset();
    source2.reset();
    for (const TIniFile *ini : {&copy, &assigned, &moved, &moveAssigned}) {
        QCOMPARE(ini->ReadString(u"B"_s, u"K"_s, {}), u"2"_s);
        QCOMPARE(ini->ReadString(u"a"_s, u"k"_s, {}), u"1"_s);
        QCOMPARE(ini->ReadString(u"x"_s, u"k"_s, u"none"_s), u"none"_s);
    }
}

void TIniFileTest::writesKeepOtherLines()
{
    const QString path = TestSupport::writeFile(m_dir.path(), u"keep.ini"_s,
        u"; comment\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"_s);
    TIniFile ini(path);
    // Section a matches [A] when case is ignored; z goes after x and before the blank line that
    // precedes [B].
    ini.WriteString(u"a"_s, u"z"_s, u"новое"_s);
    // Y replaces the existing y, and the line keeps the spelling y from the file.
    ini.WriteInteger(u"B"_s, u"Y"_s, 5);
    // [C] does not exist, so its header and key are appended at the end; true is written as 1.
    ini.WriteBool(u"C"_s, u"flag"_s, true);
    QCOMPARE(TestSupport::readText(path),
             u"; comment\r\n[A]\r\nx=1\r\nz=новое\r\n\r\n[B]\r\ny=5\r\n[C]\r\nflag=1\r\n"_s);
    // Erasing [B] removes its header and key line but keeps the blank line above it.
    ini.EraseSection(u"b"_s);
    QCOMPARE(TestSupport::readText(path), u"; comment\r\n[A]\r\nx=1\r\nz=новое\r\n\r\n[C]\r\nflag=1\r\n"_s);
    // The same object reads back what it wrote, with names matched whatever their case.
    QCOMPARE(ini.ReadString(u"A"_s, u"Z"_s, {}), u"новое"_s);
}

void TIniFileTest::writesPlaceNewLines_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("after");

    // An empty before means no file exists at all; the writer then creates one with CRLF line
    // ends.
    QTest::newRow("new file") << QByteArray() << u"S"_s << u"k"_s << QByteArray("[S]\r\nk=v\r\n");
    QTest::newRow("key after the last key, before blank lines")
        << QByteArray("[a]\r\nx=1\r\n\r\n\r\n[b]\r\n") << u"A"_s << u"k"_s
        << QByteArray("[a]\r\nx=1\r\nk=v\r\n\r\n\r\n[b]\r\n");
    QTest::newRow("key into a header-only section") << QByteArray("[a]\r\n[b]\r\ny=2\r\n") << u"a"_s << u"k"_s
                                                    << QByteArray("[a]\r\nk=v\r\n[b]\r\ny=2\r\n");
    QTest::newRow("section after a last line without line end") << QByteArray("[a]\r\nx=1") << u"b"_s << u"k"_s
                                                               << QByteArray("[a]\r\nx=1\r\n[b]\r\nk=v\r\n");
    QTest::newRow("LF file stays LF") << QByteArray("[a]\nx=1\n") << u"a"_s << u"k"_s
                                      << QByteArray("[a]\nx=1\nk=v\n");
    // The first of two keys equal when case is ignored is rewritten in place: its leading blanks
    // and the spelling Key stay, the blanks around = and the trailing "; note" go, and key=2 is
    // untouched.
    QTest::newRow("replaces the first of a repeated key, keeps its spelling")
        << QByteArray("[a]\r\n  Key = old ; note\r\nkey=2\r\n") << u"A"_s << u"KEY"_s
        << QByteArray("[a]\r\n  Key=v\r\nkey=2\r\n");
    // y exists only in the later [A]; the write goes into the first matching section, [a], as a
    // new key.
    QTest::newRow("writes into the first of a repeated section")
        << QByteArray("[a]\r\nx=1\r\n[A]\r\ny=2\r\n") << u"a"_s << u"y"_s
        << QByteArray("[a]\r\nx=1\r\ny=v\r\n[A]\r\ny=2\r\n");
    QTest::newRow("comments, preamble and lines without = survive")
        << QByteArray("; top\r\n[a]\r\n; why\r\nnot a key\r\nx=1\r\n") << u"a"_s << u"x"_s
        << QByteArray("; top\r\n[a]\r\n; why\r\nnot a key\r\nx=v\r\n");
}

void TIniFileTest::writesPlaceNewLines()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, after);
    const QString path = m_dir.filePath(u"place.ini"_s);
    // Removed first so the previous row's file does not leak into this one.
    QFile::remove(path);
    if (!before.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    TIniFile ini(path);
    ini.WriteString(section, key, u"v"_s);
    QCOMPARE(TestSupport::readBytes(path), after);
    QCOMPARE(ini.ReadString(section, key, {}), u"v"_s);
}

void TIniFileTest::writeKeepsOtherWritersChanges()
{
    const QString path = m_dir.filePath(u"shared.ini"_s);
    TIniFile first(path);
    TIniFile second(path);
    // Both objects look at the file before any write, while it does not yet exist.
    QCOMPARE(first.ReadString(u"q"_s, u"a"_s, u"none"_s), u"none"_s);
    QCOMPARE(second.ReadString(u"q"_s, u"b"_s, u"none"_s), u"none"_s);
    first.WriteInteger(u"q"_s, u"a"_s, -3);
    // The expected text below holds all three keys, so neither writer's earlier view of the file
    // may overwrite the other's write.
    second.WriteString(u"q"_s, u"b"_s, u"line\r\nbreak"_s);
    first.WriteBool(u"q"_s, u"c"_s, false);
    // CR and LF in the value are each written as a space, so the value stays on one line.
    QCOMPARE(TestSupport::readText(path), u"[q]\r\na=-3\r\nb=line  break\r\nc=0\r\n"_s);
    // The values and a line break inside one stay on their own lines.
    TIniFile reader(path);
    QCOMPARE(reader.ReadInteger(u"q"_s, u"a"_s, 0), -3);
    QCOMPARE(reader.ReadString(u"q"_s, u"b"_s, {}), u"line  break"_s);
    QCOMPARE(reader.ReadBool(u"q"_s, u"c"_s, true), false);
}

// file and erase make the file read-only, folder makes its folder read-only, parent puts the
// target under a regular file, and memory uses an object built from bytes with no path.
void TIniFileTest::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("read-only file") << u"file"_s;
    QTest::newRow("read-only folder") << u"folder"_s;
    QTest::newRow("folder is a regular file") << u"parent"_s;
    QTest::newRow("erase in a read-only file") << u"erase"_s;
    QTest::newRow("file in memory only") << u"memory"_s;
}

void TIniFileTest::failedWriteKeepsOldFile()
{
    QFETCH(QString, how);
    QTemporaryDir dir;
    const QByteArray old = Cp1251::encode(u"[Квест]\r\nстарое=1\r\n");
    QString folder = dir.path() + u"/locked"_s;
    QVERIFY(QDir().mkpath(folder));
    QString path = folder + u"/quests.doit"_s;
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    // Read and execute bits only: the folder can still be listed, but no file can be created in
    // it.
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    if (how == u"file"_s || how == u"erase"_s)
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    else if (how == u"folder"_s)
        QVERIFY(QFile::setPermissions(folder, readOnly));
    else if (how == u"parent"_s)
        path = path + u"/inner.ini"_s;

    // The memory object comes from bytes, so it has no path and the expected message ends with an
    // empty path.
    TIniFile ini = how == u"memory"_s ? TIniFile::fromBytes(old) : TIniFile(path);
    try {
        if (how == u"erase"_s)
            ini.EraseSection(u"квест"_s);
        else
            ini.WriteString(u"Квест"_s, u"новое"_s, u"1"_s);
        QFAIL("the write did not fail");
    } catch (const HandbookError &e) {
        QCOMPARE(e.message(), u"Unable to write to "_s + (how == u"memory"_s ? QString() : path));
    }
    // Owner write is restored so the checks can list the folder and QTemporaryDir can remove it.
    QFile::setPermissions(folder, readOnly | QFile::WriteOwner);
    QCOMPARE(TestSupport::readBytes(folder + u"/quests.doit"_s), old);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{u"quests.doit"_s}); // no temporary left
    // The reader goes on with what the file holds.
    if (how != u"parent"_s)
        QCOMPARE(ini.ReadString(u"квест"_s, u"старое"_s, {}), u"1"_s);
    QCOMPARE(ini.ReadString(u"квест"_s, u"новое"_s, u"none"_s), u"none"_s);
}

void TIniFileTest::writeSeenByAnotherReader()
{
    const QString path = m_dir.filePath(u"new.ini"_s);
    TIniFile writer(path);
    // The file does not exist yet; this first write creates it.
    writer.WriteString(u"Quest"_s, u"Поход"_s, u"1"_s);
    TIniFile reader(path);
    // A second object reads the new file with names in other cases, and the stored 1 reads as
    // true.
    QCOMPARE(reader.ReadBool(u"quest"_s, u"ПОХОД"_s, false), true);
}

void TIniFileTest::writerTrimsLikeTheReader()
{
    // Only codes 0 to 32 are trimmed: a name ending in a no-break space keeps it, so the
    // level written under it is found again.
    const QString path = m_dir.filePath(u"trim.spc"_s);
    const QString nbsp = u"Удар\u00A0"_s;
    TIniFile ini(path);
    ini.WriteString(u"NowSkills"_s, nbsp, u"4"_s);
    // The second write to the same name replaces the first instead of adding a line.
    ini.WriteString(u"NowSkills"_s, nbsp, u"5"_s);
    // The tab and the trailing space are trimmed before writing, so the key is stored as Блок.
    ini.WriteString(u"NowSkills"_s, u"\tБлок "_s, u"2"_s);
    // The leading no-break space stays part of the section name, so [ Want] and [Want] are
    // different sections.
    ini.WriteString(u"\u00A0Want"_s, u"Level"_s, u"7"_s);
    const TIniFile reader(path);
    QCOMPARE(reader.ReadString(u"NowSkills"_s, nbsp, u"-"_s), u"5"_s);
    QCOMPARE(reader.ReadString(u"NowSkills"_s, u"Удар"_s, u"-"_s), u"-"_s);
    QCOMPARE(reader.ReadString(u"NowSkills"_s, u"Блок"_s, u"-"_s), u"2"_s);
    QCOMPARE(reader.ReadSection(u"NowSkills"_s), (QStringList{nbsp, u"Блок"_s}));
    QCOMPARE(reader.ReadInteger(u"\u00A0want"_s, u"level"_s, 0), 7);
    QCOMPARE(reader.ReadInteger(u"Want"_s, u"Level"_s, 0), 0);
}

HANDBOOK_TEST_GUILESS_MAIN(TIniFileTest)
#include "TIniFileTest.moc"
