#pragma once

#include "widgets/HandbookPage.h"

class QTabWidget;
class ReferenceTable;

// The reference tables page `tsMastery`: an inner page control with one page per table, each
// loading itself when first shown. Its place: the table by a stable name ("mastery", "drop",
// "tablets", "farm"), the table's selection by data key and the table's scroll position.
class ReferencePage : public HandbookPage
{
    Q_OBJECT

public:
    explicit ReferencePage(QWidget *parent = nullptr);

    PagePlace place() const override;
    bool goTo(const PagePlace &place) override;

private:
    ReferenceTable *currentTable() const;

    QTabWidget *pcInfoTable;
    QList<ReferenceTable *> m_tables; // in tab order
    QStringList m_tableNames;         // the stable name of each
};
