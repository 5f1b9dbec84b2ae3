// The reference tables' readers on arbitrary bytes: the drop table's text lines and the INI
// tables (level lists, tablets, farm) give rows or a HandbookError, nothing else.
#include "data/HandbookError.h"
#include "data/TIniFile.h"
#include "tables/DropTable.h"
#include "tables/FarmTable.h"
#include "tables/LevelTableListing.h"
#include "tables/TabletsTable.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // Every drop row must have exactly kShownColumns cells, and the item list for the largest
    // level found must stay within kMaxLevelItems.
    const DropTable drop = DropTable::parse(bytes, u"adrop.inf"_s);
    for (const QStringList &row : drop.rows) {
        if (row.size() != DropTable::kShownColumns)
            std::abort();
    }
    if (DropTable::levelItems(drop.maxLevel).size() > DropTable::kMaxLevelItems)
        std::abort();

    const TIniFile file = TIniFile::fromBytes(bytes);
    const LevelTableListing listing = LevelTableListing::read(file, 4);
    // With no error, a listing read for 4 must carry 5 captions.
    if (listing.error.isEmpty() && listing.captions.size() != 5)
        std::abort();
    const QStringList items = TabletsTable::radioItems(file);
    for (int i = 0; i < items.size(); ++i) {
        // Each tablet choice's section, found from its caption and its place in the list, must
        // give rows of five cells.
        for (const QStringList &row : TabletsTable::rows(file, TabletsTable::sectionFor(file, items.at(i), i))) {
            if (row.size() != 5)
                std::abort();
        }
    }
    for (const QString &key : FarmTable::sortedKeys(file.ReadSection(u"Farm"_s))) {
        // A key rowCaption rejects may throw HandbookError; any other exception escapes and counts
        // as a crash.
        try {
            FarmTable::rowCaption(key);
        } catch (const HandbookError &) {
        }
    }
    return 0;
}
