#include "CalcPickerBox.h"

using namespace Qt::StringLiterals;

CalcPickerBox::CalcPickerBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setMaxVisibleItems(10);
    setFrame(false);
    QFont pickerFont(u"MS Sans Serif"_s);
    pickerFont.setPixelSize(9);
    pickerFont.setBold(true);
    setFont(pickerFont);
}

void CalcPickerBox::hidePopup()
{
    QComboBox::hidePopup();
    QMetaObject::invokeMethod(this, &CalcPickerBox::closedUp, Qt::QueuedConnection);
}
