/*
 * Hosts a tab widget with one ReferenceTable per tab, in a fixed order, each with a stable name.
 * placeChanged is emitted when the tab changes, and when the table currently shown sends
 * choiceChanged. place() reports the tab name and caption, and once the table is loaded also its
 * key, the key's title suffix and the scroll position. goTo() loads the target table and checks
 * the key before it switches tabs, selects and restores the scroll.
 */
#include "ReferencePage.h"

#include "DropPage.h"
#include "FarmPage.h"
#include "MasterySpPage.h"
#include "TabletsPage.h"

#include "widgets/StickyScroll.h"
#include "widgets/ZeroMargins.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ReferencePage::ReferencePage(QWidget *parent) : HandbookPage(parent)
{
    pcInfoTable = new QTabWidget(this);
    pcInfoTable->setObjectName(u"pcInfoTable"_s);
    pcInfoTable->setAccessibleName(u"Справочные таблицы"_s);
    pcInfoTable->tabBar()->setAccessibleName(u"Справочные таблицы"_s);
    const struct
    {
        ReferenceTable *table;
        QString name;
        QString caption;
    } tables[] = {
        {new MasterySpPage, u"mastery"_s, u"Mastery/EXP/SP"_s},
        {new DropPage, u"drop"_s, u"Алхимический лут"_s},
        {new TabletsPage, u"tablets"_s, u"\"Таблетки\""_s},
        {new FarmPage, u"farm"_s, u"Справочник FARM'ера"_s},
    };
    for (const auto &t : tables) {
        pcInfoTable->addTab(t.table, t.caption);
        m_tables.append(t.table);
        m_tableNames.append(t.name);
        // Choices made in tables that are not shown do not change the page's place.
        connect(t.table, &ReferenceTable::choiceChanged, this, [this, table = t.table] {
            if (table == currentTable())
                Q_EMIT placeChanged();
        });
    }
    pcInfoTable->setCurrentIndex(0);
    connect(pcInfoTable, &QTabWidget::currentChanged, this, [this] { Q_EMIT placeChanged(); });
    zeroMarginLayout<QVBoxLayout>(this)->addWidget(pcInfoTable);
}

ReferenceTable *ReferencePage::currentTable() const
{
    // value() gives null for an out-of-range index, such as -1 when there is no current tab.
    return m_tables.value(pcInfoTable->currentIndex());
}

PagePlace ReferencePage::place() const
{
    const int index = pcInfoTable->currentIndex();
    ReferenceTable *table = m_tables.value(index);
    if (!table)
        return {};
    PagePlace out;
    out.tab = m_tableNames.at(index);
    out.title = pcInfoTable->tabText(index);
    // An unloaded table has no key or scroll to report, so the place names only the tab.
    if (!table->isLoaded())
        return out;
    out.key = table->key();
    if (const QString shown = table->keyTitle(); !shown.isEmpty())
        out.title += u" — "_s + shown;
    out.scroll = scrollPosition(table->mainView());
    return out;
}

bool ReferencePage::goTo(const PagePlace &place)
{
    // An empty tab name means the first table. An unknown name gives -1, which finds no table and
    // makes goTo fail.
    const int index = place.tab.isEmpty() ? 0 : int(m_tableNames.indexOf(place.tab));
    ReferenceTable *table = m_tables.value(index);
    if (!table)
        return false;
    // The table is read (as showing it would) to tell whether the place is still in it.
    table->load();
    // On failure the current tab stays as it was.
    if (!table->isLoaded() || !table->hasKey(place.key))
        return false;
    pcInfoTable->setCurrentIndex(index);
    table->selectKey(place.key);
    // Selection comes first and then the scroll, so the saved position is applied after selectKey
    // has moved the view.
    setStickyScroll(table->mainView(), place.scroll);
    return true;
}
