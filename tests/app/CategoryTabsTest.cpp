/*
 * Data-driven checks of the category tab table, run without an application object. For each of the
 * fourteen tabs, the test checks which page its tag and hint lead to and how the target's caption
 * begins. It checks how a hint splits at its first bar into a popup part and a long part. It also
 * checks that the mastery captions and the weapons hint match, in order, the names the data-file
 * table lists.
 */
#include "TestRegistry.h"
#include "app/CategoryTabs.h"
#include "data/DataFiles.h"

#include <QTest>

using namespace Qt::StringLiterals;
using CategoryTabs::Page;

// Registers Page with the meta-type system so that a test column and QFETCH can carry it.
Q_DECLARE_METATYPE(CategoryTabs::Page)

// Which page and caption each tab of the category bar leads to.
class CategoryTabsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void targets_data();
    void targets();
    void hintParts_data();
    void hintParts();
    void dataFilesNamedByTabs();
};

void CategoryTabsTest::targets_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Page>("page");
    QTest::addColumn<QString>("captionStart");

    // An empty captionStart stands for a target with no caption at all; the last comparison in
    // targets() checks exactly that.
    QTest::newRow("first mastery") << 0 << Page::Main << QString();
    QTest::newRow("last mastery") << 6 << Page::Main << QString();
    QTest::newRow("weapons") << 7 << Page::Main << QString();
    QTest::newRow("armour") << 8 << Page::Prot << u"Характеристики брони. Легкая (Garment)"_s;
    QTest::newRow("items: the hint") << 9 << Page::Items << u"Характеристики бижутерии"_s;
    QTest::newRow("quests") << 10 << Page::Quest << u"Гид по квестам (взято с "_s;
    QTest::newRow("maps") << 11 << Page::Maps << u"Карты мира Tarnvale"_s;
    QTest::newRow("tables") << 12 << Page::Mastery << u"Справочные таблицы"_s;
    QTest::newRow("guides") << 13 << Page::Guide << u"Советы и рекомендации игроков (источники: "_s;
}

void CategoryTabsTest::targets()
{
    QFETCH(int, index);
    QFETCH(Page, page);
    QFETCH(QString, captionStart);

    // The row indices are positions in this table, so its size is pinned first; a tab added or
    // removed would shift every row after it.
    QCOMPARE(CategoryTabs::all().size(), 14);
    const CategoryTab &tab = CategoryTabs::all().at(index);
    const CategoryTabs::Target target = CategoryTabs::targetFor(tab.tag, tab.hint);
    QCOMPARE(target.page, page);
    QVERIFY2(target.caption.startsWith(captionStart), qPrintable(target.caption));
    // startsWith with an empty prefix is always true, so only this comparison proves that the Main
    // targets have no caption and that every other target has one.
    QCOMPARE(target.caption.isEmpty(), captionStart.isEmpty());
}

void CategoryTabsTest::hintParts_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QString>("longPart");

    QTest::newRow("two parts") << u"Характеристики оружия и щитов|weapons"_s << u"Характеристики оружия и щитов"_s
                               << u"weapons"_s;
    // Without a bar, the whole hint serves as both the popup part and the long part.
    QTest::newRow("no bar: both parts the hint") << u"Магия льда"_s << u"Магия льда"_s << u"Магия льда"_s;
    QTest::newRow("empty") << QString() << QString() << QString();
    // Only the first bar splits the hint: "a|b|c" gives "a" and "b|c", so later bars stay in the
    // long part.
    QTest::newRow("first bar splits") << u"a|b|c"_s << u"a"_s << u"b|c"_s;
}

void CategoryTabsTest::hintParts()
{
    QFETCH(QString, hint);
    QFETCH(QString, popup);
    QFETCH(QString, longPart);
    QCOMPARE(CategoryTabs::popupHint(hint), popup);
    QCOMPARE(CategoryTabs::longHint(hint), longPart);
}

// The mastery tabs' captions and the weapons tab's hint name data files: they must be the names
// the table of data files lists.
void CategoryTabsTest::dataFilesNamedByTabs()
{
    QStringList masteries;
    QString weapons;
    for (const CategoryTab &tab : CategoryTabs::all()) {
        // Tabs of any other tag add nothing. If several tabs were weapons tabs, only the last
        // one's hint would count.
        if (tab.tag == CategoryTag::Mastery)
            masteries.append(tab.caption);
        else if (tab.tag == CategoryTag::Weapons)
            weapons = CategoryTabs::longHint(tab.hint);
    }
    // Compared as lists, so the mastery tabs must follow the data-file table's order as well as
    // use its names.
    QCOMPARE(masteries, DataFiles::masteries());
    QCOMPARE(weapons, DataFiles::kWeaponsName.toString());
}

HANDBOOK_TEST_APPLESS_MAIN(CategoryTabsTest)
#include "CategoryTabsTest.moc"
