// Checks the bundled data files against what the skill browser, the weapons tab and the
// SP calculator rely on. Reads the real files of content/info.

#include "TestRegistry.h"
#include "calc/LevelTables.h"
#include "data/DataValues.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kNeedMarker = u" уровень скилла "_s;
constexpr int kMaxMastery = 70;
constexpr int kSeriesPictures = 52;

// As the program reads the data files' numbers.
bool toNumber(QStringView text, int &value)
{
    return DataValues::parseInteger(text, value);
}

struct Skill
{
    QString name;
    QString section;
    QList<int> mastery; // required mastery of each level
    QList<int> sp;      // SP of each level
};

// The skills of one mastery file, series by series, with the numbers of their level rows.
// Shape faults are reported by the test that owns the file; this only gathers what is there.
QList<QList<Skill>> readSkills(const TIniFile &ini)
{
    QList<QList<Skill>> series;
    const int count = ini.ReadInteger(u"main"_s, u"series"_s, 0);
    for (int n = 0; n < count; ++n) {
        QList<Skill> skills;
        const int skillCount = ini.ReadInteger(QString::number(n), u"skills"_s, 0);
        for (int m = 0; m < skillCount; ++m) {
            Skill skill;
            skill.section = QString::number(n) + u'/' + QString::number(m);
            skill.name = ini.ReadString(skill.section, u"name"_s, QString());
            const int rows = ini.ReadInteger(skill.section, u"rows"_s, 0);
            for (int r = 1; r <= rows; ++r) {
                const QString row = ini.ReadString(skill.section, QString::number(r), QString());
                const int words = CountWords(row, u";");
                int mastery = 0, sp = 0;
                toNumber(TrimText(ExtractWord(words - 1, row, u";")), mastery);
                toNumber(TrimText(ExtractWord(words, row, u";")), sp);
                skill.mastery.append(mastery);
                skill.sp.append(sp);
            }
            skills.append(skill);
        }
        series.append(skills);
    }
    return series;
}

} // namespace

class ContentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void masteryFile_data();
    void masteryFile();
    void skillsAcrossMasteries();
    void weapons();
    void masteryTable();
    void expTable();

private:
    QString path(const QString &fileName) const { return m_folder.filePath(fileName); }
    static QString where(const TIniFile &ini, const QString &section, const QString &what)
    {
        return QFileInfo(ini.FileName()).fileName() + u" ["_s + section + u"]: "_s + what;
    }

    QDir m_folder;
    const QStringList m_masteries = {u"Sword"_s, u"Spear"_s, u"Bow"_s, u"Cold"_s,
                                     u"Ligthning"_s, u"Fire"_s, u"Force"_s};
};

void ContentTest::initTestCase()
{
    const QString tests = qEnvironmentVariable("HANDBOOK_TEST_FIXTURES");
    QVERIFY2(!tests.isEmpty(), "HANDBOOK_TEST_FIXTURES is not set");
    m_folder = QDir(QDir(tests).filePath(u"../content/info"_s));
    QVERIFY2(m_folder.exists(), qPrintable(m_folder.path()));
}

void ContentTest::masteryFile_data()
{
    QTest::addColumn<QString>("mastery");
    QTest::addColumn<int>("seriesCount");
    QTest::addColumn<int>("seriesIcon");
    QTest::addColumn<int>("firstSeriesPicture"); // what the calculator draws for series 0
    QTest::addColumn<int>("firstIcon");
    QTest::addColumn<int>("lastIcon");

    QTest::newRow("Sword") << u"Sword"_s << 8 << 0 << 0 << 72 << 91;
    QTest::newRow("Spear") << u"Spear"_s << 8 << 0 << 8 << 92 << 111;
    QTest::newRow("Bow") << u"Bow"_s << 7 << 2 << 16 << 112 << 129;
    QTest::newRow("Cold") << u"Cold"_s << 7 << 2 << 23 << 130 << 147;
    QTest::newRow("Ligthning") << u"Ligthning"_s << 7 << 2 << 30 << 148 << 165;
    QTest::newRow("Fire") << u"Fire"_s << 7 << 2 << 37 << 166 << 183;
    QTest::newRow("Force") << u"Force"_s << 7 << 2 << 44 << 184 << 201;
}

void ContentTest::masteryFile()
{
    QFETCH(QString, mastery);
    QFETCH(int, seriesCount);
    QFETCH(int, seriesIcon);
    QFETCH(int, firstSeriesPicture);
    QFETCH(int, firstIcon);
    QFETCH(int, lastIcon);

    // Spelled exactly so: the program asks for the file by the tab caption.
    const QString file = path(mastery + u".inf"_s);
    QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    const TIniFile ini(file);

    QCOMPARE(ini.ReadInteger(u"main"_s, u"series"_s, -1), seriesCount);
    QCOMPARE(ini.ReadInteger(u"main"_s, u"icon"_s, -1), seriesIcon);
    // The browser's series pictures B + N × category + n must be the calculator's.
    const int category = m_masteries.indexOf(mastery);
    QCOMPARE(seriesIcon + seriesCount * category, firstSeriesPicture);
    QVERIFY(firstSeriesPicture + seriesCount <= kSeriesPictures);

    const QList<QList<Skill>> series = readSkills(ini);
    QSet<int> icons;
    int skillTotal = 0;
    for (int n = 0; n < seriesCount; ++n) {
        const QString s = QString::number(n);
        const QString name = ini.ReadString(s, u"name"_s, QString());
        QVERIFY2(!TrimText(ReplaceStr(name, u" series"_s, QString())).isEmpty(),
                 qPrintable(where(ini, s, u"series name"_s)));
        QVERIFY2(!ini.ReadString(s, u"hint"_s, QString()).isEmpty(), qPrintable(where(ini, s, u"hint"_s)));
        QVERIFY2(!ReadIniText(ini, s, u"memo"_s).isEmpty(), qPrintable(where(ini, s, u"memo"_s)));
        const int skillCount = ini.ReadInteger(s, u"skills"_s, -1);
        // The calculator shows five skill slots per series.
        QVERIFY2(skillCount >= 2 && skillCount <= 5, qPrintable(where(ini, s, u"skills"_s)));

        for (int m = 0; m < skillCount; ++m) {
            const Skill &skill = series[n][m];
            const QString &sec = skill.section;
            QVERIFY2(!skill.name.isEmpty() && skill.name == TrimText(skill.name)
                         && !skill.name.contains(u';') && !skill.name.contains(kNeedMarker)
                         && skill.name != u"x"_s && skill.name != u"-"_s,
                     qPrintable(where(ini, sec, u"name \""_s + skill.name + u'"')));

            const int icon = ini.ReadInteger(sec, u"icon"_s, -1);
            QVERIFY2(icon >= firstIcon && icon <= lastIcon, qPrintable(where(ini, sec, u"icon"_s)));
            icons.insert(icon);
            ++skillTotal;

            const QString desc = ini.ReadString(sec, u"desc"_s, QString());
            QVERIFY2(!desc.isEmpty() && desc.size() < TIniFile::kMaxValueLength,
                     qPrintable(where(ini, sec, u"desc"_s)));

            // Level rows: one field fewer than the head has titles; the field before the
            // last is the required mastery, rising, the last the SP of the level.
            const int headWords = CountWords(ini.ReadString(sec, u"head"_s, QString()), u";");
            QVERIFY2(headWords >= 3, qPrintable(where(ini, sec, u"head"_s)));
            const int rows = ini.ReadInteger(sec, u"rows"_s, 0);
            QVERIFY2(rows >= 5 && rows <= 12, qPrintable(where(ini, sec, u"rows"_s)));
            int previous = 1;
            for (int r = 1; r <= rows; ++r) {
                const QString key = QString::number(r);
                const QString row = ini.ReadString(sec, key, QString());
                const QString at = where(ini, sec, u"row "_s + key + u" \""_s + row + u'"');
                const int fields = CountWords(row, u";");
                QVERIFY2(fields == headWords - 1, qPrintable(at));
                for (int k = 1; k <= fields; ++k)
                    QVERIFY2(!TrimText(ExtractWord(k, row, u";")).isEmpty(), qPrintable(at));
                int required = 0, sp = 0;
                QVERIFY2(toNumber(TrimText(ExtractWord(fields - 1, row, u";")), required), qPrintable(at));
                QVERIFY2(required >= previous && required <= kMaxMastery, qPrintable(at));
                QVERIFY2(toNumber(TrimText(ExtractWord(fields, row, u";")), sp) && sp > 0, qPrintable(at));
                previous = required;
            }

            // "N уровень скилла <name>": an earlier skill of the same series that has level N,
            // reachable with no more mastery than this skill's first level needs.
            const QString need = ini.ReadString(sec, u"need"_s, QString());
            if (need.isEmpty())
                continue;
            const QString at = where(ini, sec, u"need \""_s + need + u'"');
            int level = 0;
            QVERIFY2(toNumber(ExtractWord(1, need, u" "), level) && level >= 1, qPrintable(at));
            const qsizetype marker = need.indexOf(kNeedMarker);
            QVERIFY2(marker >= 0, qPrintable(at));
            const QString required = TrimText(QStringView(need).mid(marker + kNeedMarker.size()));
            QCOMPARE(need, QString::number(level) + kNeedMarker + required);
            const auto earlier = std::find_if(series[n].cbegin(), series[n].cbegin() + m,
                                              [&](const Skill &other) { return other.name == required; });
            QVERIFY2(earlier != series[n].cbegin() + m, qPrintable(at));
            QVERIFY2(level <= earlier->mastery.size(), qPrintable(at));
            QVERIFY2(earlier->mastery[level - 1] <= skill.mastery.first(), qPrintable(at));
        }
    }
    // Pictures are shared only when a mastery has more skills than its block holds.
    if (skillTotal <= lastIcon - firstIcon + 1)
        QCOMPARE(icons.size(), skillTotal);
}

void ContentTest::skillsAcrossMasteries()
{
    // Plans and the SP table know a skill by its name alone.
    const TIniFile spData(path(u"spcalcdata.inf"_s));
    QHash<QString, QString> owner;
    for (const QString &mastery : m_masteries) {
        const TIniFile ini(path(mastery + u".inf"_s));
        for (const QList<Skill> &skills : readSkills(ini)) {
            for (const Skill &skill : skills) {
                const QString at = mastery + u" ["_s + skill.section + u"] \""_s + skill.name + u'"';
                QVERIFY2(!owner.contains(skill.name),
                         qPrintable(at + u" also in "_s + owner.value(skill.name)));
                owner.insert(skill.name, at);

                int total = 0;
                for (int level = 1; level <= skill.sp.size(); ++level) {
                    total += skill.sp[level - 1];
                    const QString key = u"sp"_s + QString::number(level);
                    QVERIFY2(spData.ReadString(skill.name, key, QString()) == QString::number(total),
                             qPrintable(u"spcalcdata.inf "_s + key + u" of "_s + at));
                }
                // A level the file does not have must not be priced either.
                const QString beyond = u"sp"_s + QString::number(skill.sp.size() + 1);
                QVERIFY2(!spData.ValueExists(skill.name, beyond), qPrintable(at));
            }
        }
    }
    QStringList sections;
    spData.ReadSections(sections);
    for (const QString &section : std::as_const(sections))
        QVERIFY2(owner.contains(section), qPrintable(u"spcalcdata.inf names no skill: "_s + section));
    QCOMPARE(sections.size(), owner.size());
}

void ContentTest::weapons()
{
    const TIniFile ini(path(u"weapons.inf"_s));
    QCOMPARE(ini.ReadInteger(u"main"_s, u"series"_s, -1), 8);
    QCOMPARE(ini.ReadInteger(u"0"_s, u"icon"_s, -1), 0);

    QSet<int> columnCounts;
    for (int n = 0; n < 8; ++n) {
        const QString s = QString::number(n);
        QVERIFY2(!ini.ReadString(s, u"name"_s, QString()).isEmpty(), qPrintable(where(ini, s, u"name"_s)));
        QVERIFY2(!ini.ReadString(s, u"hint"_s, QString()).isEmpty(), qPrintable(where(ini, s, u"hint"_s)));
        const int columns = CountWords(ini.ReadString(s, u"head"_s, QString()), u";");
        QVERIFY2(columns >= 2, qPrintable(where(ini, s, u"head"_s)));
        columnCounts.insert(columns <= 3 ? 3 : 4);
        // Degree pictures follow the class pictures, nine per class.
        QCOMPARE(ini.ReadInteger(s, u"icon"_s, -1), n * 9);
        QCOMPARE(ini.ReadInteger(s, u"items"_s, -1), 9);

        for (int i = 0; i < 9; ++i) {
            const QString sec = s + u'/' + QString::number(i);
            QVERIFY2(!ini.ReadString(sec, u"name"_s, QString()).isEmpty(), qPrintable(where(ini, sec, u"name"_s)));
            QVERIFY2(!ReadIniText(ini, sec, u"desc"_s).isEmpty(), qPrintable(where(ini, sec, u"desc"_s)));
            for (int r = 1; r <= 3; ++r) {
                const QString row = ini.ReadString(sec, QString::number(r), QString());
                const QString at = where(ini, sec, u"row "_s + QString::number(r) + u" \""_s + row + u'"');
                const int fields = CountWords(row, u";");
                QVERIFY2(fields >= 1 && fields <= columns, qPrintable(at));
                for (int k = 1; k <= fields; ++k)
                    QVERIFY2(!TrimText(ExtractWord(k, row, u";")).isEmpty(), qPrintable(at));
            }
        }
    }
    // Both width rules of the weapon table are in use: up to three columns and more.
    QCOMPARE(columnCounts.size(), 2);
}

void ContentTest::masteryTable()
{
    const TIniFile ini(path(u"mastery.inf"_s));
    QStringList keys;
    ini.ReadSection(u"Main"_s, keys);
    QCOMPARE(keys.size(), kMaxMastery);

    int total = 0;
    for (int n = 1; n <= kMaxMastery; ++n) {
        // The calculator looks levels up by their plain number.
        QCOMPARE(keys[n - 1], QString::number(n));
        const QString row = ini.ReadString(u"Main"_s, QString::number(n), QString());
        int cost = 0, sum = 0;
        QCOMPARE(CountWords(row, u";"), 2);
        QVERIFY2(toNumber(ExtractWord(1, row, u";"), cost) && cost > 0, qPrintable(row));
        QVERIFY2(toNumber(ExtractWord(2, row, u";"), sum), qPrintable(row));
        total += cost;
        QCOMPARE(sum, total);
    }
    // What the calculator charges for a mastery at the top level.
    QCOMPARE(LevelTables::masteryLevelCost(ini, kMaxMastery), qint64(total));
    QCOMPARE(ini.ReadString(u"Captions"_s, u"Column_0"_s, QString()), u"Уровень Мастери"_s);
    QCOMPARE(ini.ReadString(u"Captions"_s, u"Column_1"_s, QString()), u"Стоим. в СП"_s);
    QCOMPARE(ini.ReadString(u"Captions"_s, u"Column_2"_s, QString()), u"Сумма СП для прокачки \"с нуля\""_s);
    QCOMPARE(ini.ReadString(u"Captions"_s, u"Title"_s, QString()), u"Таблица прокачки мастерства"_s);
}

void ContentTest::expTable()
{
    const TIniFile ini(path(u"spexp.inf"_s));
    const TIniFile mastery(path(u"mastery.inf"_s));
    QStringList keys;
    ini.ReadSection(u"Main"_s, keys);
    QCOMPARE(keys.size(), kMaxMastery);

    // The explanatory text beside the table quotes these totals up to level 70.
    qint64 exp = 0, sp = 0, mobs = 0;
    int previousExp = 0;
    for (int k = 1; k <= kMaxMastery; ++k) {
        QCOMPARE(keys[k - 1], QString::number(k));
        const QString row = ini.ReadString(u"Main"_s, QString::number(k), QString());
        QCOMPARE(CountWords(row, u";"), 4);
        int f[4] = {};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(toNumber(ExtractWord(i + 1, row, u";"), f[i]) && f[i] > 0, qPrintable(row));
        QVERIFY2(f[0] > previousExp, qPrintable(row));
        previousExp = f[0];
        // Monsters to the next level: the EXP over the EXP of one monster, rounded up.
        QCOMPARE(f[3], (f[0] + f[2] - 1) / f[2]);
        // The SP to the next mastery level is what the mastery table charges for it.
        if (k < kMaxMastery) {
            const QString next = mastery.ReadString(u"Main"_s, QString::number(k + 1), QString());
            QCOMPARE(ExtractWord(1, next, u";"), QString::number(f[1]));
            exp += f[0];
            sp += f[1];
            mobs += f[3];
        }
    }
    QCOMPARE(exp, Q_INT64_C(711816667));
    QCOMPARE(sp, Q_INT64_C(24430));
    QCOMPARE(mobs, Q_INT64_C(485884));
    // The calculator's sum for a character of level 70 counts the same rows.
    QCOMPARE(LevelTables::CalcLevelExp(ini, kMaxMastery), Q_INT64_C(711816667));

    const QStringList captions = {u"Уров. персон."_s, u"Экспа до следующего левела (EXP)"_s,
                                  u"SP до след. уровня мастерства"_s, u"Экспа за одного моба*"_s,
                                  u"Кол-во мобов до след. левела**"_s};
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(ini.ReadString(u"Captions"_s, u"Column_"_s + QString::number(i), QString()), captions[i]);
    QCOMPARE(ini.ReadString(u"Captions"_s, u"Title"_s, QString()), u"Таблица EXP и SP"_s);
}

HANDBOOK_TEST_GUILESS_MAIN(ContentTest)
#include "ContentTest.moc"
