#pragma once

#include <QHeaderView>

// The fixed header row of the drop and tablets grids: button-face cells, black text, and from
// the first element column on the element's icon at the left with the text after it.
class ElementHeader : public QHeaderView
{
    Q_OBJECT

public:
    ElementHeader(int firstElementColumn, QWidget *parent);

    static constexpr int kHeight = 32;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    int m_firstElement;
};
