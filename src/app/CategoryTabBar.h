#pragma once

#include "app/CategoryTabs.h"
#include "widgets/TextWidthCache.h"

#include <QTabBar>

// The category bar along the bottom of the main window: rounded tabs, each painted in its
// own colour, with a pop-up hint and a CategoryTag. It can also show no selected tab at all.
class CategoryTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit CategoryTabBar(QWidget *parent = nullptr);

    void addCategory(const CategoryTab &tab);
    const CategoryTab &category(int index) const { return m_tabs.at(index); }

    // The selected tab, -1 when none is.
    int selectedCategory() const;
    // Selects a tab; an index outside the tabs leaves none selected. Emits categoryChanged
    // when the selection changes.
    void selectCategory(int index);

Q_SIGNALS:
    void categoryChanged(int index);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QList<CategoryTab> m_tabs;
    bool m_noneSelected = false;
    mutable TextWidthCache m_boldWidths;
};
