#pragma once

#include "TestSupport.h"
#include "calc/CalcGrid.h"
#include "calc/CalcGridLoader.h"
#include "calc/CalcRules.h"
#include "ScriptedPrompter.h"
#include "data/TIniFile.h"

#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

// Level boxes without widgets: records every value the rules set, in order.
class FakeBoxes : public CalcLevelBoxes
{
public:
    std::map<CalcBox, int> values{{CalcBox::LevelNow, 70}, {CalcBox::LevelWant, 70},
                                  {CalcBox::MasteryNow, 70}, {CalcBox::MasteryWant, 70}};
    QStringList sets;

    int value(CalcBox box) const override { return values.at(box); }
    void setValue(CalcBox box, int value) override
    {
        values[box] = value;
        static const char *const names[] = {"LevelNow", "LevelWant", "MasteryNow", "MasteryWant"};
        sets.append(QString::fromLatin1(names[static_cast<int>(box)]) % u'=' % QString::number(value));
    }
};

// A mastery file of three series. Level rows are "sp;mastery;end", so the field before the
// last is the required mastery.
inline QString calcMasteryFixture()
{
    return u"[Main]\r\nSeries=3\r\n"
           "[0]\r\nname= Клинок \r\nskills=3\r\n"
           "[0/0]\r\nname=Удар\r\nicon=4\r\nrows=5\r\n1=10;1;a\r\n2=20;2;a\r\n3=30;5;a\r\n4=40;8;a\r\n5=50;10;a\r\n"
           "[0/1]\r\nname=Рывок\r\nicon=5\r\nrows=3\r\nneed=2 уровень скилла Удар\r\n1=10;1;a\r\n2=20;3;a\r\n3=30;6;a\r\n"
           "[0/2]\r\nname=Вихрь\r\nrows=2\r\nneed=3 уровень скилла Рывок\r\n1=10;4;a\r\n2=20;9;a\r\n"
           "[1]\r\nname=Защита\r\nskills=2\r\n"
           "[1/0]\r\nname=Щит\r\nrows=2\r\n1=10;3;a\r\n2=20;12;a\r\n"
           "[1/1]\r\nname=Стойка\r\nrows=1\r\nneed=2 Щит\r\n1=10;1;a\r\n"
           "[2]\r\nname=Стихии\r\nskills=4\r\n"
           "[2/0]\r\nname=Лед\r\nrows=1\r\nneed=1 уровень скилла Пламя\r\n1=10;1;a\r\n"
           "[2/1]\r\nname=Пламя\r\nrows=1\r\nneed=1 уровень скилла Лед\r\n1=10;1;a\r\n"
           "[2/2]\r\nname=Эхо\r\nrows=1\r\nneed=1 уровень скилла Эхо\r\n1=10;1;a\r\n"
           "[2/3]\r\nname=Гром\r\nrows=1\r\nneed=1 уровень скилла Туман\r\n1=10;1;a\r\n"_s;
}

// The grid of the fixture mastery loaded from a plan, with rules over it.
struct CalcFixture
{
    QTemporaryDir dir;
    std::unique_ptr<TIniFile> mastery;
    std::unique_ptr<TIniFile> plan;
    CalcGrid grid;
    FakeBoxes boxes;
    ScriptedPrompter prompter;
    std::unique_ptr<CalcRules> rules;
    QStringList changes; // "row,col=text" for every cell the rules changed, in order

    explicit CalcFixture(const QString &planText, const QString &masteryText = calcMasteryFixture())
    {
        mastery = std::make_unique<TIniFile>(TestSupport::writeFile(dir.path(), u"info/Sword.inf"_s, masteryText));
        const QString planPath = dir.filePath(u"sp_calc.spc"_s);
        if (!planText.isEmpty())
            TestSupport::writeFile(dir.path(), u"sp_calc.spc"_s, planText);
        plan = std::make_unique<TIniFile>(planPath);
        CalcGridLoader::load(grid, *mastery, *plan);
        QObject::connect(&grid, &CalcGrid::textChanged, [this](int row, int col) {
            changes.append(QString::number(row) % u',' % QString::number(col) % u'=' % grid.text(row, col));
        });
        rules = std::make_unique<CalcRules>(grid, *mastery, *plan, boxes, prompter);
    }

    // The value row's cells from column 1 on, up to `count`, joined by spaces.
    QString values(int row, int count = 6) const
    {
        QStringList cells;
        for (int col = 1; col <= count; ++col)
            cells.append(grid.text(row, col));
        return cells.join(u' ');
    }
    QString planValue(const QString &section, const QString &key) const
    {
        return TIniFile(plan->FileName()).ReadString(section, key, u"<none>"_s);
    }
};
