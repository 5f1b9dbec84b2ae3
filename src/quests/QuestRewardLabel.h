#pragma once

#include <QLabel>

// A reward of the shown quest: experience, SP and gold on black in their colours, anything
// else on a light panel. A screen reader reads a named label by its name alone, so the value
// goes into the name beside the caption.
class QuestRewardLabel : public QLabel
{
    Q_OBJECT

public:
    // One of the three number panels, its text in `colour`.
    static QuestRewardLabel *number(const QString &name, const QString &caption, const QColor &colour, QWidget *parent);
    // The panel of any other reward, wrapped, on `background`.
    static QuestRewardLabel *other(const QString &name, const QString &caption, const QColor &background,
                                   QWidget *parent);

    void setValue(const QString &text);

private:
    QuestRewardLabel(const QString &name, const QString &caption, QWidget *parent);

    QString m_caption;
};
