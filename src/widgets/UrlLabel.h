#pragma once

#include <QLabel>
#include <QUrl>

// A label that is a link as a whole: highlight colour, underlined, opens its target with the
// desktop's default program (browser, mail program) on a click or Enter/Space. Its contents
// margins keep the text clear of its focus frame.
class UrlLabel : public QLabel
{
    Q_OBJECT

public:
    UrlLabel(const QUrl &target, const QString &text, QWidget *parent = nullptr);

    const QUrl &target() const { return m_target; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void open();

    QUrl m_target;
};
