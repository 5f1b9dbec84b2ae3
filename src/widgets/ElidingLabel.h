#pragma once

#include <QLabel>

// A one-line label that may be narrower than its text: it asks the layout for its text's width
// but accepts less, then ends the text with "…" and shows the whole text as its hint. The
// text itself stays whole, for screen readers. A long data text so never widens a window.
class ElidingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidingLabel(const QString &text = QString(), QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    // The text as painted at the current width.
    QString shownText() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
