#pragma once

#include <QColor>
#include <QToolButton>

// A caption-bar button drawn in its own colours: face, frame and the face under the pointer.
// Painted directly rather than through a style sheet, which costs the main window's start.
class CaptionButton : public QToolButton
{
    Q_OBJECT

public:
    CaptionButton(QColor face, QColor frame, QColor hot, QWidget *parent = nullptr);

    // A small arrow head pointing left or right, sharp at any screen density.
    static QIcon arrow(Qt::ArrowType direction, QColor colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_face;
    QColor m_frame;
    QColor m_hot;
};
