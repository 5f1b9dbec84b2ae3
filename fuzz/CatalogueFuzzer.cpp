// The equipment readers on arbitrary bytes: the items file (parts, groups, the column list and
// the item cells), the armour type files and the weapons file give what the pages show, within
// the bounds the pages rely on, and nothing else.
#include "FuzzCheck.h"
#include "catalogue/ArmourFile.h"
#include "catalogue/ItemsFile.h"
#include "catalogue/WeaponsFile.h"
#include "data/TIniFile.h"

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

// Reads the same bytes as one ini file through three readers. Calls whose results are dropped only
// run the reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TIniFile file = TIniFile::fromBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    const ItemsFile items(file);
    int groupsSeen = 0;
    for (const ItemsFile::Tab &part : items.parts()) {
        for (const ItemsFile::Tab &tab : items.groups(part.key)) {
            // The break ends only the inner loop, but each later part breaks at once too, so at
            // most 16 groups are examined in all.
            if (++groupsSeen > 16)
                break;
            const ItemsFile::Group group = items.group(tab.key);
            // A header spans from one caption unit up to kMaxCaptionUnits units, whatever the file
            // says.
            check(group.headerHeight >= ItemsFile::kCaptionUnit
                  && group.headerHeight <= ItemsFile::kCaptionUnit * ItemsFile::kMaxCaptionUnits);
            QList<int> widths;
            for (const ItemsFile::Column &column : group.columns) {
                check(column.width >= 1 && column.width <= ItemsFile::kMaxWidth);
                widths.append(column.width);
            }
            // With the widths read and an 800 total, the last column still gets at least the
            // default width.
            check(ItemsFile::lastColumnWidth(widths, 800) >= ItemsFile::kDefaultWidth);
            for (const ItemsFile::Item &item : group.items)
                check(item.cells.size() <= group.columns.size());
        }
    }
    // The column list on its own: the input as one value, as long as a value can be.
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(data),
                                             qMin(qsizetype(size), qsizetype(TIniFile::kMaxValueLength)));
    QStringList problems;
    // Parses the whole input as one column list for a group keyed "g". Problems are collected but
    // not checked.
    for (const ItemsFile::Column &column : ItemsFile::parseColumns(text, u"g"_s, &problems))
        check(column.width >= 1 && column.width <= ItemsFile::kMaxWidth);
    check(ItemsFile::splitCells(text, 5).size() <= 5);

    const ArmourFile armour(file);
    armour.generalDescription();
    armour.headCode();
    // Male codes are either absent or exactly one per clothing part.
    check(armour.maleCodes().isEmpty() || armour.maleCodes().size() == ArmourFile::kClothingParts);
    armour.femaleCodes();
    // Every degree from 1 to kDegrees gives a table of fixed shape, kRows by kColumns, whatever
    // the input holds.
    for (int degree = 1; degree <= ArmourFile::kDegrees; ++degree) {
        armour.name(degree);
        armour.description(degree);
        const QList<QStringList> rows = armour.rows(degree);
        check(rows.size() == ArmourFile::kRows);
        for (const QStringList &row : rows)
            check(row.size() == ArmourFile::kColumns);
    }

    const WeaponsFile weapons(file);
    weapons.classCount();
    const QList<CatalogueTab> classes = weapons.classes();
    check(classes.size() <= WeaponsFile::kClassSlots);
    // Each class's head size bounds its rows; max(columns, 1) still allows one cell when the head
    // is empty. Only the first 8 degrees are read.
    for (int c = 0; c < classes.size(); ++c) {
        const int columns = int(weapons.head(c).size());
        const QList<CatalogueTab> degrees = weapons.degrees(c);
        check(degrees.size() <= WeaponsFile::kMaxDegrees);
        for (int d = 0; d < degrees.size() && d < 8; ++d) {
            weapons.name(c, d);
            weapons.description(c, d);
            for (const QStringList &row : weapons.rows(c, d, columns))
                check(row.size() <= qMax(columns, 1));
        }
    }
    return 0;
}
