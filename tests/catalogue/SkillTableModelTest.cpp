/*
 * Drives SkillTableModel through setColumns, setRows and clear under a QAbstractItemModelTester.
 * It checks that the titles fix the column count, that rows are cut or padded to that count, and
 * that reads outside the table give empty values. It also checks that each of the four calls
 * resets the model once.
 */
#include "TestRegistry.h"
#include "catalogue/SkillTableModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class SkillTableModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsFitTheTitles();
};

void SkillTableModelTest::rowsFitTheTitles()
{
    SkillTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    model.setColumns({u"Lv"_s, u" SP "_s, u"Урон"_s});
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.rowCount(), 0);
    // Titles are kept as written, blanks included; a reader sees them in the header.
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), u" SP "_s);

    // Row 0 has one cell too many and is cut to three. Row 1 is short and row 2 is empty, so their
    // missing cells read as null strings.
    model.setRows({{u"1"_s, u"10"_s, u"5"_s, u"лишнее"_s}, {u"2"_s}, {}});
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 3);
    const auto row = [&](int r) {
        QStringList cells;
        for (int k = 0; k < model.columnCount(); ++k)
            cells.append(model.index(r, k).data(Qt::DisplayRole).toString());
        return cells;
    };
    QCOMPARE(row(0), (QStringList{u"1"_s, u"10"_s, u"5"_s}));
    QCOMPARE(row(1), (QStringList{u"2"_s, QString(), QString()}));
    QCOMPARE(row(2), (QStringList{QString(), QString(), QString()}));
    // Column 3 lies past the last title, so row 0's fourth given cell cannot be read back.
    QCOMPARE(model.text(0, 3), QString());
    QCOMPARE(model.text(-1, 0), QString());
    QVERIFY(!model.index(0, 0).data(Qt::DecorationRole).isValid());
    // A flat table: no cell has rows of its own.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);

    // New titles drop the old rows.
    model.setColumns({u"Параметр"_s});
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.title(0), u"Параметр"_s);
    model.clear();
    QCOMPARE(model.columnCount(), 0);
    QCOMPARE(model.title(0), QString());
    // There is one reset per call: setColumns, setRows, setColumns again and clear.
    QCOMPARE(resets.count(), 4);
}

HANDBOOK_TEST_GUILESS_MAIN(SkillTableModelTest)
#include "SkillTableModelTest.moc"
