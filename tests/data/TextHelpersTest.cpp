/*
 * Checks the text helpers: splitting text into words at any of a set of delimiter characters,
 * literal search and replace, trimming of control codes and blanks, and ReadIniText, which reads a
 * TIniFile value and expands escapes. Every check except trimText is table-driven, with rows that
 * pin down edge cases such as empty input, out-of-range word numbers and letters outside ASCII.
 */
#include "TestRegistry.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"

#include "data/Cp1251.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TextHelpersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void words_data();
    void words();
    void replaceStr_data();
    void replaceStr();
    void trimText();
    void readIniText_data();
    void readIniText();
};

// Word numbers and positions are 1-based, and a position of 0 means the word does not exist.
void TextHelpersTest::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiters");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");

    const QString edged = u";alpha;;beta;"_s;
    QTest::newRow("delimiter at the start") << edged << u";"_s << 1 << u"alpha"_s << 2 << 2;
    // In ";alpha;;beta;" alpha spans characters 2 to 6 and the semicolons are 7 and 8, so beta
    // starts at 9; the doubled ; yields no empty word.
    QTest::newRow("run of delimiters is one") << edged << u";"_s << 2 << u"beta"_s << 9 << 2;
    QTest::newRow("past the last word") << edged << u";"_s << 3 << QString() << 0 << 2;
    QTest::newRow("word 0") << edged << u";"_s << 0 << QString() << 0 << 2;
    QTest::newRow("negative word") << edged << u";"_s << -1 << QString() << 0 << 2;
    QTest::newRow("blanks kept inside a word") << u" a ;b"_s << u";"_s << 1 << u" a "_s << 1 << 2;
    QTest::newRow("delimiters only") << u";;;"_s << u";"_s << 1 << QString() << 0 << 0;
    QTest::newRow("empty text") << QString() << u";"_s << 1 << QString() << 0 << 0;
    // Any character of the delimiter string splits: "1/2,3:4" has four words, and the third, 3, is
    // at position 5.
    QTest::newRow("set of delimiters") << u"1/2,3:4"_s << u"/,:"_s << 3 << u"3"_s << 5 << 4;
    QTest::newRow("tab delimiter") << u"Меч\t\tЩит"_s << u"\t"_s << 2 << u"Щит"_s << 6 << 2;
    QTest::newRow("no delimiter in text") << u"слово"_s << u";"_s << 1 << u"слово"_s << 1 << 1;
    // With no delimiters the whole text is one word at position 1.
    QTest::newRow("empty delimiter set") << u"a;b"_s << QString() << 1 << u"a;b"_s << 1 << 1;
}

void TextHelpersTest::words()
{
    QFETCH(QString, text);
    QFETCH(QString, delimiters);
    QFETCH(int, n);
    QFETCH(QString, word);
    QFETCH(int, position);
    QFETCH(int, count);
    QCOMPARE(ExtractWord(n, text, delimiters), word);
    QCOMPARE(WordPosition(n, text, delimiters), qsizetype(position));
    QCOMPARE(CountWords(text, delimiters), count);
}

void TextHelpersTest::replaceStr_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");

    // Matches are taken left to right without overlap: "aaa" holds one "aa" at its start, which
    // leaves the last a.
    QTest::newRow("no overlap") << u"aaa"_s << u"aa"_s << u"b"_s << u"ba"_s;
    // The inserted "aa" is not searched again, so the one a becomes two.
    QTest::newRow("inserted text not rescanned") << u"ab"_s << u"a"_s << u"aa"_s << u"aab"_s;
    QTest::newRow("case matters") << u"Aa"_s << u"a"_s << u"x"_s << u"Ax"_s;
    QTest::newRow("empty replacement deletes") << u"a-b-c"_s << u"-"_s << QString() << u"abc"_s;
    QTest::newRow("empty find changes nothing") << u"abc"_s << QString() << u"x"_s << u"abc"_s;
    // Matching is case-sensitive for Cyrillic too: only the lower-case ёлка is replaced.
    QTest::newRow("Cyrillic") << u"Ёлка ёлка"_s << u"ёлка"_s << u"ель"_s << u"Ёлка ель"_s;
}

void TextHelpersTest::replaceStr()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    QCOMPARE(ReplaceStr(text, find, replacement), expected);
}

void TextHelpersTest::trimText()
{
    // Codes 0 to 32 are removed at both ends, including 0x01 and 0x1f, while the inner blank
    // stays.
    QCOMPARE(TrimText(u"\x01\t \r\n a b \x1f\x20"), u"a b"_s);
    QCOMPARE(TrimText(u"\u00a0x\u00a0"), u"\u00a0x\u00a0"_s); // only codes 0 to 32
    QCOMPARE(TrimText(u"\t\t"), QString());
}

void TextHelpersTest::readIniText_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected");

    // The two characters backslash and n become CR LF; a capital N is no escape.
    QTest::newRow("escape in the middle") << QByteArray("one\\ntwo") << u"one\r\ntwo"_s;
    // Expansion comes after trimming, so the CR LF it produces at the end is kept.
    QTest::newRow("trailing escape survives the trim") << QByteArray("end\\n") << u"end\r\n"_s;
    QTest::newRow("capital N is no escape") << QByteArray("a\\Nb") << u"a\\Nb"_s;
    QTest::newRow("doubled escape") << QByteArray("\\n\\n") << u"\r\n\r\n"_s;
    // The quotes go first, then the blanks they enclosed, then the escape is expanded: " x\n "
    // becomes x followed by CR LF.
    QTest::newRow("blanks inside quotes trimmed") << QByteArray("\" x\\n \"") << u"x\r\n"_s;
    QTest::newRow("missing key") << QByteArray() << QString();
}

void TextHelpersTest::readIniText()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    // An empty row writes a section without k, which gives the missing-key case; names are looked
    // up as S and K to show that case is ignored.
    const TIniFile ini = TIniFile::fromBytes(value.isEmpty() ? QByteArray("[s]\r\n") : "[s]\r\nk=" + value + "\r\n");
    QCOMPARE(ReadIniText(ini, u"S"_s, u"K"_s), expected);
}

HANDBOOK_TEST_GUILESS_MAIN(TextHelpersTest)
#include "TextHelpersTest.moc"
