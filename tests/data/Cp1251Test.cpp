#include "TestRegistry.h"
#include "data/Cp1251.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;

class Cp1251Test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesLikeQt();
    void decodesLongTextLikeQt();
    void encodesBackEveryDefinedByte();
    void foldsLikeQtLowerCase();
    void toByteRefusesOtherCharacters();
};

void Cp1251Test::decodesLikeQt()
{
    QStringDecoder qt("windows-1251");
    QVERIFY(qt.isValid());
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const QString ours = Cp1251::decode(&byte, 1);
        const QString theirs = qt.decode(QByteArrayView(&byte, 1));
        QCOMPARE(ours.size(), 1);
        if (b == 0x98) {
            // Undefined in Windows-1251: the replacement character, never a control character.
            QCOMPARE(ours.at(0).unicode(), char16_t(0xFFFD));
            QVERIFY2(theirs.isEmpty() || theirs.at(0).unicode() == 0xFFFD || theirs.at(0).unicode() == 0x98,
                     qPrintable(u"Qt gives U+%1"_s.arg(theirs.isEmpty() ? 0 : theirs.at(0).unicode(), 4, 16)));
            continue;
        }
        QVERIFY2(ours == theirs, qPrintable(u"byte %1: ours U+%2, Qt U+%3"_s.arg(b, 2, 16)
                                              .arg(ours.at(0).unicode(), 4, 16)
                                              .arg(theirs.isEmpty() ? 0 : theirs.at(0).unicode(), 4, 16)));
    }
}

void Cp1251Test::decodesLongTextLikeQt()
{
    // Long texts go sixteen bytes at a time: Russian words, ASCII, and now and then a byte
    // outside the plain alphabet (Ё, №, «», a dash), at every offset.
    const QByteArray words = QStringEncoder("windows-1251").encode(u"Железный меч кузнеца; урон +15% (огонь) Ёлка № 7 «Тарнвейл» — север"_s);
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        if (b != 0x98)
            all += char(b);
    for (int offset = 0; offset < 16; ++offset) {
        const QByteArray text = QByteArray(offset, 'x') + words + all + words.repeated(3) + all;
        QCOMPARE(Cp1251::decode(text), QStringDecoder("windows-1251").decode(text));
    }
    // Every length up to a few blocks, the end of each falling in plain letters and in other
    // bytes: the last bytes of a value are decoded in one block overlapping the ones before.
    const QByteArray mixed = words + all.mid(100, 40) + words;
    for (int length = 0; length <= 100; ++length) {
        for (const QByteArray &source : {words, mixed}) {
            const QByteArray text = source.left(length);
            QCOMPARE(Cp1251::decode(text.constData(), text.size()), QStringDecoder("windows-1251").decode(text));
        }
    }
}

void Cp1251Test::encodesBackEveryDefinedByte()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    QCOMPARE(Cp1251::encode(Cp1251::decode(all)), all);
    QCOMPARE(Cp1251::encode(u"a\uFFFD☃€"), QByteArray("a\x98?\x88"));
}

void Cp1251Test::foldsLikeQtLowerCase()
{
    for (int b = 0; b < 256; ++b) {
        if (b == 0x98)
            continue;
        const char byte = static_cast<char>(b);
        const QByteArray lower = Cp1251::encode(Cp1251::decode(&byte, 1).toLower());
        QCOMPARE(int(Cp1251::fold(static_cast<unsigned char>(b))), int(static_cast<unsigned char>(lower.at(0))));
    }
}

void Cp1251Test::toByteRefusesOtherCharacters()
{
    QCOMPARE(Cp1251::toByte(u'?'), int('?'));
    QCOMPARE(Cp1251::toByte(u'Я'), 0xDF);
    QCOMPARE(Cp1251::toByte(u'№'), 0xB9);
    QCOMPARE(Cp1251::toByte(u'☃'), -1);
    QCOMPARE(Cp1251::toByte(char16_t(0xFFFD)), 0x98);
}

HANDBOOK_TEST_GUILESS_MAIN(Cp1251Test)
#include "Cp1251Test.moc"
