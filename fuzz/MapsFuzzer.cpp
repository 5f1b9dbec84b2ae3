// The monster catalogue on arbitrary bytes: every band's monsters and spawn points, the squares
// drawn for them at the scales the page uses, the hit test and the scrolling, the attack texts
// and the legend.
#include "FuzzCheck.h"
#include "data/TIniFile.h"
#include "maps/MobCatalogue.h"

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace MobCatalogue;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TIniFile file = TIniFile::fromBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (int n = 1; n <= kBandCount; ++n) {
        const Band band = loadBand(file, n);
        check(band.levels.size() == band.names.size());
        // Fitted into the page's scroll box, at natural size and scaled up.
        for (const double scale : {fitScale(QSize(520, 380), QSize(1024, 1024)), 1.0, 2.5}) {
            int shown = 0;
            for (const SpawnPoint &p : band.SpawnPoints) {
                check(p.row >= 0 && p.row < band.names.size());
                if (++shown > 64)
                    break;
                const Square sq = square(p.x, p.y, band.SpawnSize, scale);
                if (band.SpawnSize * scale >= 4)
                    check(hitTest(band.SpawnPoints, band.SpawnSize, scale, sq.outer.center()) >= 0);
                scrollToShow(p.x, band.SpawnSize, 520, 0);
                scrollToShow(p.y, band.SpawnSize, 380, 100);
            }
        }
        for (qsizetype row = 0; row < band.names.size() && row < 32; ++row) {
            const QString &name = band.names.at(row);
            // One pass of removal, as the data's rule has it: a suffix can only reappear when
            // the removed one sat inside another.
            const QString picture = picturePath(band.levels.at(row), name);
            check(!picture.contains(kUniqueSuffix) || name.count(kUniqueSuffix) < name.count(u'('));
            attackText(file, name);
            isAggressive(file, name);
            const int found = findBand(file, name);
            check(found >= 0 && found <= kBandCount);
        }
    }
    attackLegend(file);
    return 0;
}
