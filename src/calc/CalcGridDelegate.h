#pragma once

#include <QStyledItemDelegate>

class CalcGridView;

// Paints the calculator grid `sgCalc` (sgCalcDrawCell): filler cells with their closing lines,
// the two rows of a series as one cell with the series picture, the two columns of a skill
// header as one cell with the skill picture, and the Now and Want value cells in their colours,
// "-" cross-hatched. The current cell shows no selection, only a focus frame for a keyboard user,
// around the whole of a merged cell.
class CalcGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CalcGridDelegate(CalcGridView *view);

    // Nothing is painted while the grid is being rebuilt.
    void setDrawingEnabled(bool enabled) { m_drawing = enabled; }
    bool drawingEnabled() const { return m_drawing; }
    // Index in the series image list of the shown mastery's first series.
    void setFirstSeriesPicture(int index) { m_firstSeriesPicture = index; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Colours shared with the picker and the mastery boxes, 0xBBGGRR.
    static constexpr quint32 kNowBackground = 0xC6FFFF;
    static constexpr quint32 kWantBackground = 0xFFFFD2;
    static constexpr quint32 kNowText = 0xFF0000;
    static constexpr quint32 kWantText = 0x0000FF;
    static constexpr quint32 kSameText = 0x808080;

private:
    QString textAt(const QModelIndex &index, int row, int col) const;
    // The top-left part of the merged cell that `index` belongs to (itself when not merged).
    QModelIndex mergedAnchor(const QModelIndex &index) const;
    // The whole merged cell that `index` belongs to, from the part's rectangle `cell`.
    QRect mergedRect(const QModelIndex &index, const QRect &cell) const;
    void paintFocus(QPainter &p, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintFiller(QPainter &p, const QRect &cell, const QModelIndex &index) const;
    void paintSeries(QPainter &p, const QRect &cell, const QModelIndex &index, bool lastRow) const;
    void paintSkillHeader(QPainter &p, const QRect &cell, const QModelIndex &index) const;
    void paintValue(QPainter &p, const QRect &cell, const QModelIndex &index, bool lastRow) const;

    CalcGridView *m_view;
    bool m_drawing = true;
    int m_firstSeriesPicture = 0;
};
