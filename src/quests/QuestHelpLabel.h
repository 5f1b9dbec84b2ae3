#pragma once

#include <QLabel>

// The "[?]" of the quest page: a click, Space or Enter tells how to clear the completion marks,
// naming the file that holds them.
class QuestHelpLabel : public QLabel
{
    Q_OBJECT

public:
    explicit QuestHelpLabel(QWidget *parent = nullptr);

    // The marks' file; beside the program it is named short, anywhere else in full.
    void setStateFile(const QString &path);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showHelp();
};
