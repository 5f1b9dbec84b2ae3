/*
 * Tests DataValues' integer parsing and name matching against the INI reader they must agree with.
 * The 64-bit parseInteger is checked on its own rows for range, hexadecimal and blanks, then
 * against the int overload on texts both should treat alike. foldName rows fix the lower-casing
 * and trimming. sameNameIsTheReadersMatch builds a one-key TIniFile from Cp1251 bytes, so sameName
 * is compared with what ValueExists answers for the same pair rather than with a fixed answer.
 */
#include "TestRegistry.h"
#include "data/Cp1251.h"
#include "data/DataValues.h"
#include "data/TIniFile.h"

#include <QTest>

using namespace Qt::StringLiterals;

class DataValuesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wideIntegers_data();
    void wideIntegers();
    void wideAndNarrowAgree();
    void foldName_data();
    void foldName();
    void sameNameIsTheReadersMatch_data();
    void sameNameIsTheReadersMatch();
};

void DataValuesTest::wideIntegers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("value");
    // Decimal may carry a sign and fill all 64 bits; one past either end, or blanks on either
    // side, is refused.
    QTest::newRow("beyond int") << u"711816667000"_s << true << Q_INT64_C(711816667000);
    QTest::newRow("negative beyond int") << u"-3000000000"_s << true << Q_INT64_C(-3000000000);
    QTest::newRow("largest") << u"9223372036854775807"_s << true << std::numeric_limits<qint64>::max();
    QTest::newRow("smallest") << u"-9223372036854775808"_s << true << std::numeric_limits<qint64>::min();
    QTest::newRow("too large") << u"9223372036854775808"_s << false << qint64(0);
    QTest::newRow("far too large") << u"99999999999999999999999"_s << false << qint64(0);
    // Hexadecimal takes "$" or "0x"; sixteen F digits fill 64 bits and read as -1, while a
    // seventeenth digit overflows and is refused.
    QTest::newRow("hex beyond 32 bits") << u"$100000000"_s << true << Q_INT64_C(4294967296);
    QTest::newRow("hex spans 64 bits") << u"0xFFFFFFFFFFFFFFFF"_s << true << qint64(-1);
    QTest::newRow("hex too large") << u"$10000000000000000"_s << false << qint64(0);
    QTest::newRow("leading blank") << u" 5"_s << false << qint64(0);
    QTest::newRow("trailing blank") << u"5 "_s << false << qint64(0);
    QTest::newRow("empty") << QString() << false << qint64(0);
}

void DataValuesTest::wideIntegers()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(qint64, value);
    // The value is compared only when parsing succeeds, so what a refusal leaves in it is not
    // checked.
    qint64 parsed = 0;
    QCOMPARE(DataValues::parseInteger(text, parsed), ok);
    if (ok)
        QCOMPARE(parsed, value);
}

// Every text the int rule takes, the wide rule takes with the same value, but for
// hexadecimal beyond 31 bits, which the int rule wraps.
void DataValuesTest::wideAndNarrowAgree()
{
    // The list mixes accepted texts at the int limits with ones both forms refuse: a bare prefix
    // or sign, a fraction, trailing letters, an inner blank and digits outside ASCII.
    const QStringList texts{u"0"_s, u"-0"_s, u"+7"_s, u"2147483647"_s, u"-2147483648"_s, u"$7FFFFFFF"_s,
                            u"0x10"_s, u"-$10"_s, u"0x"_s, u"$"_s, u"-"_s, u"1.5"_s, u"12abc"_s, u"1 000"_s,
                            u"٣"_s, u"０"_s};
    for (const QString &text : texts) {
        int narrow = 0;
        qint64 wide = 0;
        const bool narrowOk = DataValues::parseInteger(text, narrow);
        QCOMPARE(DataValues::parseInteger(text, wide), narrowOk);
        if (narrowOk)
            QCOMPARE(wide, qint64(narrow));
    }
    int narrow = 0;
    // Outside the loop because this is where the forms part: the int form wraps "$FFFFFFFF" to -1,
    // while the wide form would give 4294967295.
    QVERIFY(DataValues::parseInteger(u"$FFFFFFFF", narrow));
    QCOMPARE(narrow, -1);
}

void DataValuesTest::foldName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folded");
    // Folding lower-cases letters of the files' alphabet, including the Cyrillic ones beyond
    // Russian, and trims control characters and blanks but not a no-break space.
    QTest::newRow("Latin") << u"Old OAK"_s << u"old oak"_s;
    QTest::newRow("Cyrillic") << u"ДРОВА Ёж"_s << u"дрова ёж"_s;
    QTest::newRow("letters beyond Russian") << u"ЃЉЄЇІЅЎЈҐ"_s << u"ѓљєїіѕўјґ"_s;
    QTest::newRow("trimmed of control characters") << u"\t\x01 Дрова \r\n"_s << u"дрова"_s;
    QTest::newRow("no-break space is kept") << u"Дрова\u00A0"_s << u"дрова\u00A0"_s;
    QTest::newRow("signs stay") << u"№5 «A»"_s << u"№5 «a»"_s;
    // Letters outside that alphabet stay unchanged, capitals included.
    QTest::newRow("not in the files' alphabet, kept as is") << u"ΣΑΓΑ"_s << u"ΣΑΓΑ"_s;
    QTest::newRow("empty") << QString() << QString();
}

void DataValuesTest::foldName()
{
    QFETCH(QString, name);
    QFETCH(QString, folded);
    QCOMPARE(DataValues::foldName(name), folded);
}

void DataValuesTest::sameNameIsTheReadersMatch_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("asked");
    QTest::newRow("case") << u"Кузнец Гордей"_s << u"кУЗНЕЦ гОРДЕЙ"_s;
    QTest::newRow("yo") << u"Ёлка"_s << u"ёлка"_s;
    QTest::newRow("e is not yo") << u"Елка"_s << u"ёлка"_s;
    QTest::newRow("blanks around") << u"Level"_s << u"  level\t"_s;
    QTest::newRow("no-break space") << u"Level"_s << u"Level\u00A0"_s;
    QTest::newRow("inner blank") << u"Old Oak"_s << u"OldOak"_s;
    QTest::newRow("Latin lookalike") << u"Сова"_s << u"Coва"_s;
}

// Comparing two names gives what the reader gives when one is a key in a file and the
// other is looked up.
void DataValuesTest::sameNameIsTheReadersMatch()
{
    QFETCH(QString, written);
    QFETCH(QString, asked);
    // Cp1251 bytes and CR LF lines make the text like a data file; ValueExists is the reader's own
    // lookup for the key.
    const TIniFile file = TIniFile::fromBytes(Cp1251::encode(QString(u"[s]\r\n"_s + written + u"=1\r\n"_s)));
    QCOMPARE(DataValues::sameName(written, asked), file.ValueExists(u"s"_s, asked));
    // Both argument orders are compared with the same lookup, so sameName must give the same
    // answer either way round.
    QCOMPARE(DataValues::sameName(asked, written), file.ValueExists(u"s"_s, asked));
}

HANDBOOK_TEST_GUILESS_MAIN(DataValuesTest)
#include "DataValuesTest.moc"
