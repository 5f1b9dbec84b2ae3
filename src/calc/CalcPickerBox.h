#pragma once

#include <QComboBox>

// The in-cell level picker `cbCalc`: a drop-down list that reports when its list closes,
// by a choice or a dismissal alike.
class CalcPickerBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CalcPickerBox(QWidget *parent = nullptr);

    void hidePopup() override;

Q_SIGNALS:
    // Queued after the list has closed, so the handler may ask questions in message boxes.
    void closedUp();
};
