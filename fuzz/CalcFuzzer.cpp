// The calculator's readers on arbitrary bytes. One file plays the mastery data file, the plan
// and the level tables at once, so a seed can hold all their sections: the grid loads, the
// picker opens and closes on every value cell (the requirement text, the level rows and the
// mastery bounds), and the totals are summed. A HandbookError is the only way out.
#include "FuzzCheck.h"
#include "calc/CalcGrid.h"
#include "calc/CalcGridLoader.h"
#include "calc/CalcLevelBoxRules.h"
#include "calc/CalcPicker.h"
#include "calc/CalcRules.h"
#include "calc/CalcTotals.h"
#include "calc/LevelTables.h"
#include "widgets/Prompter.h"
#include "catalogue/MasteryFile.h"
#include "data/HandbookError.h"
#include "data/TIniFile.h"

#include <array>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {


// Answers from the bits of one input byte, so the fuzzer can steer Yes and No.
class BitPrompter : public Prompter
{
public:
    explicit BitPrompter(quint32 bits) : m_bits(bits) {}
    bool askYesNo(const QString &, const QString &, Icon) override
    {
        if (++m_questions > 1000)
            std::abort(); // a question loop
        const bool yes = m_bits & 1;
        m_bits = (m_bits >> 1) | (yes ? 0x80000000u : 0);
        return yes;
    }
    void inform(const QString &, const QString &, Icon) override {}
    void showError(const QString &) override {}
    QString chooseFile(const FileChoice &) override { return {}; }

private:
    quint32 m_bits;
    int m_questions = 0;
};

class Boxes : public CalcLevelBoxes
{
public:
    std::array<int, 4> values{};
    int value(CalcBox box) const override { return values[static_cast<size_t>(box)]; }
    void setValue(CalcBox box, int value) override { values[static_cast<size_t>(box)] = value; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    // Four leading bytes: the four level boxes; the fifth's bits answer the questions.
    Boxes boxes;
    for (size_t i = 0; i < 4; ++i)
        boxes.values[i] = qBound(CalcLevelBoxRules::kLowest, int(data[i]), CalcLevelBoxRules::kHighest);
    const quint32 answers = size > 4 ? data[4] * 0x01010101u : 0;
    const TIniFile file = TIniFile::fromBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    CalcGrid grid;
    CalcGridLoader::load(grid, file, file);
    check(grid.rowCount() >= 1 && grid.rowCount() <= 2 * CalcGridLoader::kMaxSeries);

    BitPrompter prompter(answers);
    TIniFile plan = TIniFile::fromBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    CalcRules rules(grid, file, plan, boxes, prompter);
    CalcPicker picker(rules);
    for (int row = 1; row < grid.rowCount() && row < 8; row += 2) {
        for (int col = 1; col < CalcGrid::kShownColumns; ++col) {
            if (!CalcPicker::isSelectable(grid, row, col))
                continue;
            try {
                const CalcPickerList list = picker.open(row, col);
                check(list.entries.size() <= CalcPicker::kMaxLevels + 1);
                if (list.open) {
                    check(list.selected >= 0 && list.selected < list.entries.size());
                    picker.closeUp(list.entries.last(), row, col);
                }
            } catch (const HandbookError &) {
                // Writes to a plan held in memory fail like a read-only file; numbers may be bad.
            }
        }
    }
    try {
        rules.CalcCheckMinmastery(0, CalcSide::Now);
        rules.CalcCheckMinmastery(1, CalcSide::Want);
    } catch (const HandbookError &) {
    }

    const CalcTotals totals(file, file, file, file);
    try {
        totals.CalcSP(boxes.values[0], boxes.values[1]);
    } catch (const HandbookError &) {
    }
    try {
        LevelTables::masteryLevelCost(file, boxes.values[2]);
    } catch (const HandbookError &) {
    }

    // The skill page's view of the same file.
    const MasteryFile mastery(file);
    const int series = qMin(mastery.seriesCount(), 4);
    mastery.series(0);
    for (int k = 0; k < series; ++k) {
        const QList<CatalogueTab> skills = mastery.skills(k);
        check(skills.size() <= MasteryFile::kMaxSkills);
        for (int j = 0; j < skills.size() && j < 8; ++j) {
            mastery.need(k, j);
            mastery.description(k, j);
            const QStringList head = mastery.head(k, j);
            for (const QStringList &row : mastery.rows(k, j, int(head.size())))
                check(row.size() <= qMax<qsizetype>(head.size(), 1));
        }
    }
    return 0;
}
