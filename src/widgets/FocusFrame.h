#pragma once

#include <QFocusFrame>

// A dotted frame along the edge of a control while it has the keyboard focus, for controls that show
// no focus of their own (pictures, maps, links). It lies over the control as a child of it and
// lets the mouse through. A focus frame is no control of its own, so a screen reader skips it.
class FocusFrame : public QFocusFrame
{
    Q_OBJECT

public:
    // Frames `target` whenever it has the focus; the frame belongs to the target.
    static FocusFrame *attach(QWidget *target);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit FocusFrame(QWidget *target);
    void follow();

    QWidget *m_target;
};
