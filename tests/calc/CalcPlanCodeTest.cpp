/*
 * Tests CalcPlanCode, which turns plan file bytes into a short text code tied to a skill table,
 * together with CalcSkillTable and CalcPlanSummary. Random plans for every mastery over the
 * bundled data must survive encode and decode byte for byte. The code's length and alphabet are
 * checked, and a code must be found inside surrounding text. Hand-built payloads, wrapped into
 * codes, test each kind of refusal, and each refusal must give a message and no bytes. Last, the
 * summary text of a plan is compared line by line.
 */
#include "TestRegistry.h"
#include "TestSupport.h"
#include "calc/CalcGridLoader.h"
#include "calc/CalcMasteryTab.h"
#include "calc/CalcPlanCode.h"
#include "calc/CalcPlanSummary.h"
#include "calc/CalcSkillTable.h"
#include "data/AppFolder.h"
#include "data/Cp1251.h"
#include "data/SafeFile.h"
#include "data/TIniFile.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const CalcSkillTable &smallTable()
{
    // The static table is built once, so its fingerprint is the same in the data function and in
    // the test function. " Щит " is stored trimmed.
    static const CalcSkillTable table = CalcSkillTable::fromSkills(
        {{u"Удар"_s, 0}, {u"Рывок"_s, 0}, {u" Щит "_s, 0}, {u"Укол"_s, 1}, {u"удар"_s, 1}, {QString(), 2}});
    return table;
}

// The payload of a code, as the encoder lays it out, for building codes the encoder never makes.
QByteArray payload(quint32 fingerprint, const QByteArray &sections, int version = CalcPlanCode::kVersion)
{
    // Version byte first, then the fingerprint most significant byte first. For example,
    // 0x01020304 appends 01 02 03 04.
    QByteArray out(1, static_cast<char>(version));
    // The shifts 24, 16, 8 and 0 take the four bytes from high to low.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(static_cast<char>((fingerprint >> shift) & 0xFF));
    return out + sections;
}

QByteArray readPlan(const QString &path)
{
    // Reads the raw bytes, capped at TIniFile's file-size limit, so the round trip can be compared
    // byte for byte.
    return SafeFile::read(path, TIniFile::kMaxFileSize).data;
}

} // namespace

class CalcPlanCodeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void skillTableFoldsAndSkipsRepeats();
    void everyBundledMasteryRoundTrips();
    void codeIsShortAndUrlSafe();
    void codeIsFoundInsideText();
    void refusesDamagedCodes_data();
    void refusesDamagedCodes();
    void summaryListsChangesAndEndsWithTheCode();
};

void CalcPlanCodeTest::skillTableFoldsAndSkipsRepeats()
{
    const CalcSkillTable &table = smallTable();
    QCOMPARE(table.size(), 4); // "удар" repeats "Удар", the empty name is no skill
    QCOMPARE(table.skills()[2].name, u"Щит"_s);
    // indexOf ignores case, so "УДАР" finds index 0.
    QCOMPARE(table.indexOf(u"УДАР"_s), 0);
    QCOMPARE(table.indexOf(u"Укол"_s), 3);
    QCOMPARE(table.indexOf(u"Пламя"_s), -1);
    // The fingerprint follows the names and their order.
    const CalcSkillTable swapped =
        CalcSkillTable::fromSkills({{u"Рывок"_s, 0}, {u"Удар"_s, 0}, {u"Щит"_s, 0}, {u"Укол"_s, 1}});
    // Swapping only the first two names is enough to change the fingerprint.
    QVERIFY(swapped.fingerprint() != table.fingerprint());
}

// Plans written the way the calculator writes them, on the bundled data: the code, pasted
// into another plan file, gives the same bytes.
void CalcPlanCodeTest::everyBundledMasteryRoundTrips()
{
    // Points the application folder at the bundled content, so CalcSkillTable::read loads the real
    // skill list.
    AppFolder::set(QStringLiteral(HANDBOOK_CONTENT_DIR));
    const CalcSkillTable skills = CalcSkillTable::read();
    QVERIFY(skills.size() > 100);
    QTemporaryDir dir;
    // A fresh seed is drawn each run. The seed is put into the failure message so a failing plan
    // can be rebuilt.
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    for (int mastery = 0; mastery < CalcMasteryTab::kCount; ++mastery) {
        const QString caption = CalcMasteryTab::at(mastery).caption;
        const QString source = dir.filePath(caption % u".spc"_s);
        TIniFile plan(source);
        // bounded(1, 71) excludes 71, so levels fall in 1..70.
        plan.WriteInteger(u"Now"_s, u"Level"_s, random.bounded(1, 71));
        plan.WriteInteger(u"Now"_s, caption, random.bounded(1, 71));
        plan.WriteInteger(u"Want"_s, caption, random.bounded(1, 71));
        plan.WriteInteger(u"Want"_s, u"Level"_s, random.bounded(1, 71));
        int written = 0;
        for (const CalcSkillTable::Skill &skill : skills.skills()) {
            // Roughly one skill in four of this mastery is left out, so plans have gaps, and
            // skills of other masteries are skipped.
            if (skill.mastery != mastery || random.bounded(4) == 0)
                continue;
            const int now = random.bounded(0, 12);
            // A drawn 0 is written as "-". A want level is written only half the time, at 0 to 4
            // above the now level.
            plan.WriteString(u"NowSkills"_s, skill.name, now == 0 ? u"-"_s : QString::number(now));
            if (random.bounded(2))
                plan.WriteString(u"WantSkills"_s, skill.name, QString::number(now + random.bounded(0, 5)));
            ++written;
        }
        // Guards against a plan too sparse to exercise the skill sections.
        QVERIFY2(written > 5, qPrintable(caption));
        const QByteArray bytes = readPlan(source);
        const QString code = CalcPlanCode::encode(bytes, skills);

        const CalcPlanCode::Decoded decoded = CalcPlanCode::decode(code, skills);
        QVERIFY2(decoded.status == CalcPlanCode::Status::Ok, qPrintable(decoded.message));
        const QString target = dir.filePath(caption % u"-pasted.spc"_s);
        // The decoded bytes go into a fresh file through replaceContents. Reading that file back
        // must give exactly the source bytes.
        TIniFile(target).replaceContents(decoded.planBytes);
        QVERIFY2(readPlan(target) == bytes, qPrintable(u"%1, seed %2"_s.arg(caption).arg(seed)));
    }
}

void CalcPlanCodeTest::codeIsShortAndUrlSafe()
{
    AppFolder::set(QStringLiteral(HANDBOOK_CONTENT_DIR));
    const CalcSkillTable skills = CalcSkillTable::read();
    // Every skill of every mastery planned on both sides: the largest plan there is.
    QByteArray plan = "[Now]\r\nLevel=70\r\n";
    QByteArray want = "[WantSkills]\r\n";
    plan += "[NowSkills]\r\n";
    for (const CalcSkillTable::Skill &skill : skills.skills()) {
        plan += Cp1251::encode(skill.name) + "=10\r\n";
        want += Cp1251::encode(skill.name) + "=12\r\n";
    }
    const QString code = CalcPlanCode::encode(QByteArray(plan + want), skills);
    QVERIFY(code.startsWith(u"tvsp1-"_s));
    // Even the largest plan must stay under half of kMaxCodeLength. The size goes into the message
    // if it does not.
    QVERIFY2(code.size() < CalcPlanCode::kMaxCodeLength / 2, qPrintable(QString::number(code.size())));
    for (QChar c : code)
        QVERIFY2((c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'_', qPrintable(QString(c)));
    QCOMPARE(CalcPlanCode::decode(code, skills).planBytes, QByteArray(plan + want));
}

void CalcPlanCodeTest::codeIsFoundInsideText()
{
    const QByteArray plan = Cp1251::encode(u"[NowSkills]\r\nРывок=3\r\n"_s);
    const QString code = CalcPlanCode::encode(plan, smallTable());
    // The code stands alone, on its own line, before a full stop, and inside parentheses. Decode
    // must stop at the punctuation around it.
    const QStringList texts{code, u"Мой план:\n"_s % code % u"\nудачи!"_s, u"Код плана: "_s % code % u"."_s,
                            u"(ссылка: "_s % code % u")"_s};
    for (const QString &text : texts) {
        const CalcPlanCode::Decoded decoded = CalcPlanCode::decode(text, smallTable());
        QVERIFY2(decoded.status == CalcPlanCode::Status::Ok, qPrintable(text));
        QCOMPARE(decoded.planBytes, plan);
    }
    // A word that only ends in the prefix is no code.
    QCOMPARE(CalcPlanCode::decode(u"xtvsp1-AAAA"_s, smallTable()).status, CalcPlanCode::Status::NotFound);
}

void CalcPlanCodeTest::refusesDamagedCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("status");

    const quint32 fp = smallTable().fingerprint();
    const QString good = CalcPlanCode::encode(
        Cp1251::encode(u"[Now]\r\nLevel=40\r\nSword=12\r\n[NowSkills]\r\nУдар=4\r\nЩит=-\r\n"_s), smallTable());
    // Rows hold statuses as int, so the data column needs no custom type.
    const auto damaged = static_cast<int>(CalcPlanCode::Status::Damaged);
    QTest::newRow("nothing") << u"привет"_s << static_cast<int>(CalcPlanCode::Status::NotFound);
    // Text that starts like a code but is unusable counts as Damaged, not NotFound.
    QTest::newRow("prefix only") << u"tvsp1-"_s << damaged;
    QTest::newRow("no dash") << u"tvsp1AAAA"_s << damaged;
    QTest::newRow("truncated by one") << good.chopped(1) << damaged;
    QTest::newRow("truncated to half") << good.left(good.size() / 2) << damaged;
    // Each place of the code once, so a change anywhere is caught.
    for (qsizetype i = 6; i < good.size(); ++i) {
        QString changed = good;
        changed[i] = changed[i] == u'A' ? u'B' : u'A';
        QTest::addRow("letter %d changed", int(i)) << changed << damaged;
    }
    // A prefix version other than 1, higher or zero, is reported as UnknownVersion.
    QTest::newRow("later version") << QString(u"tvsp2-"_s % good.mid(6)) << static_cast<int>(CalcPlanCode::Status::UnknownVersion);
    QTest::newRow("version 0") << QString(u"tvsp0-"_s % good.mid(6)) << static_cast<int>(CalcPlanCode::Status::UnknownVersion);
    // The version byte inside the payload disagrees with the prefix. Per the row name the checksum
    // is still right, and the result must be Damaged rather than UnknownVersion.
    QTest::newRow("inner version differs, checksum right")
        << CalcPlanCode::wrap(payload(fp, QByteArray::fromHex("020101"), 2)) << damaged;
    // Flipping the fingerprint's lowest bit marks the code as made for a different skill table.
    QTest::newRow("other skill table")
        << CalcPlanCode::wrap(payload(fp ^ 1, QByteArray::fromHex("020101"))) << static_cast<int>(CalcPlanCode::Status::UnknownSkills);
    QTest::newRow("skill beyond the table")
        << CalcPlanCode::wrap(payload(fp, QByteArray::fromHex("02010901"))) << static_cast<int>(CalcPlanCode::Status::UnknownSkills);
    QTest::newRow("unknown section") << CalcPlanCode::wrap(payload(fp, QByteArray::fromHex("07010001"))) << damaged;
    QTest::newRow("section twice") << CalcPlanCode::wrap(payload(fp, QByteArray::fromHex("0201000102010101"))) << damaged;
    QTest::newRow("key twice") << CalcPlanCode::wrap(payload(fp, QByteArray::fromHex("020200010002"))) << damaged;
    QTest::newRow("more keys than skills") << CalcPlanCode::wrap(payload(fp, QByteArray::fromHex("0205"))) << damaged;
    QTest::newRow("huge count") << CalcPlanCode::wrap(payload(fp, QByteArray::fromHex("02ffffff7f"))) << damaged;
    QTest::newRow("entry cut short") << CalcPlanCode::wrap(payload(fp, QByteArray::fromHex("020100"))) << damaged;
    QTest::newRow("level key beyond the masteries") << CalcPlanCode::wrap(payload(fp, QByteArray::fromHex("00010805"))) << damaged;
    QTest::newRow("level too high") << CalcPlanCode::wrap(payload(fp, QByteArray::fromHex("000100e908"))) << damaged;
    // One character past kMaxCodeLength is already Oversized. The two-million-character case must
    // be refused on size alone.
    QTest::newRow("huge") << QString(u"tvsp1-"_s % QString(CalcPlanCode::kMaxCodeLength + 1, u'A'))
                          << static_cast<int>(CalcPlanCode::Status::Oversized);
    QTest::newRow("very huge") << QString(u"tvsp1-"_s % QString(2'000'000, u'Q')) << static_cast<int>(CalcPlanCode::Status::Oversized);
}

void CalcPlanCodeTest::refusesDamagedCodes()
{
    QFETCH(QString, text);
    QFETCH(int, status);
    const CalcPlanCode::Decoded decoded = CalcPlanCode::decode(text, smallTable());
    QCOMPARE(static_cast<int>(decoded.status), status);
    // Every refusal leaves planBytes empty and explains itself in the message.
    QVERIFY(decoded.planBytes.isEmpty());
    QVERIFY(!decoded.message.isEmpty());
}

void CalcPlanCodeTest::summaryListsChangesAndEndsWithTheCode()
{
    const QByteArray bytes = Cp1251::encode(
        u"[Now]\r\nLevel=20\r\nSword=6\r\n[Want]\r\nLevel=30\r\nSword=9\r\nSpear=2\r\n"
        "[NowSkills]\r\nУдар=2\r\nРывок=1\r\nЩит=3\r\n[WantSkills]\r\nУдар=4\r\nЩит=3\r\nУкол=1\r\n"_s);
    const TIniFile plan = TIniFile::fromBytes(bytes);
    // Worked numbers: EXP 300 → 1000 adds 700, and SP 40 → 12345 needs 12305. The mastery pair 6
    // and 11 is shown out of 300.
    const QString totals = CalcPlanSummary::totalsLines(300, 40, 6, 1000, 12345, 11);
    const QString text = CalcPlanSummary::text(plan, smallTable(), totals, u"tvsp1-CODE"_s);
    const QStringList lines = text.split(u'\n');
    // Masteries come in a fixed order and each is listed even at 1 → 1. Spear has no Now value, so
    // it starts at 1. Under a mastery, only skills whose level changes appear, and a missing level
    // shows as "-".
    QCOMPARE(lines, (QStringList{
                        u"План персонажа (SP Калькулятор)"_s,
                        u"Уровень персонажа: 20 → 30"_s,
                        u"Sword: мастерство 6 → 9"_s,
                        u"  Удар: 2 → 4"_s, // Рывок and Щит keep their levels
                        u"Spear: мастерство 1 → 2"_s,
                        u"  Укол: - → 1"_s,
                        u"Bow: мастерство 1 → 1"_s,
                        u"Cold: мастерство 1 → 1"_s,
                        u"Ligthning: мастерство 1 → 1"_s,
                        u"Fire: мастерство 1 → 1"_s,
                        u"Force: мастерство 1 → 1"_s,
                        u"Получено EXP: 300 → 1 000 (прибавка 700)"_s,
                        u"Израсходовано SP: 40 → 12 345 (необходимо 12 305)"_s,
                        u"Потрачено Mastery: 6/300 → 11/300"_s,
                        u"Код плана: tvsp1-CODE"_s,
                    }));
    // Only newlines separate the lines.
    QVERIFY(!text.contains(u'\t'));
}

HANDBOOK_TEST_GUILESS_MAIN(CalcPlanCodeTest)
#include "CalcPlanCodeTest.moc"
