/*
 * Sets up the non-editable, frameless in-cell picker and queues closedUp after every close of its
 * list.
 */
#include "CalcPickerBox.h"

#include "widgets/FontSetup.h"

using namespace Qt::StringLiterals;

CalcPickerBox::CalcPickerBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setMaxVisibleItems(10);
    setFrame(false);
    setFont(pixelFont(u"MS Sans Serif"_s, 9, true));
}

void CalcPickerBox::hidePopup()
{
    QComboBox::hidePopup();
    // The queued call delivers the signal from the event loop, after hidePopup has returned.
    QMetaObject::invokeMethod(this, &CalcPickerBox::closedUp, Qt::QueuedConnection);
}
