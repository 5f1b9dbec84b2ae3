#pragma once

#include <QColor>
#include <QList>
#include <QTabBar>

class QPainter;

// The calculator's mastery tabs: a vertical strip of 149 x 23 tabs, each painted in its own
// colour with the text across, the first mastery at the bottom. Callers speak in mastery
// indexes (the order the masteries were added in), whatever the order on screen.
class CalcMasteryTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit CalcMasteryTabBar(QWidget *parent = nullptr);

    void addMastery(const QString &caption, const QColor &colour);
    int masteryCount() const { return count(); }
    int mastery() const { return masteryAt(currentIndex()); }
    void setMastery(int mastery);
    QString masteryCaption(int mastery) const;

    static constexpr int kTabWidth = 149;
    static constexpr int kTabHeight = 23;

Q_SIGNALS:
    void masteryChanged(int mastery);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    void paintEvent(QPaintEvent *event) override;

private:
    struct Mastery
    {
        QString caption;
        QColor colour;
    };

    int masteryAt(int tabIndex) const;
    void paintFocusMark(QPainter &painter, const QRect &tab) const;
    int tabOf(int mastery) const;

    // In mastery order; the tabs show them bottom-up.
    QList<Mastery> m_masteries;
};
