#include "StickyScroll.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

const QString kPending = u"stickyScrollPending"_s;

void stick(QScrollBar *bar, int value)
{
    // One pending value per bar: a newer request replaces it.
    delete bar->findChild<QObject *>(kPending, Qt::FindDirectChildrenOnly);
    bar->setValue(value);
    if (bar->value() == value)
        return;
    auto *pending = new QObject(bar);
    pending->setObjectName(kPending);
    QObject::connect(bar, &QScrollBar::rangeChanged, pending, [bar, pending, value](int, int max) {
        if (max < value)
            return;
        bar->setValue(value);
        pending->deleteLater();
    });
    QObject::connect(bar, &QScrollBar::actionTriggered, pending, &QObject::deleteLater);
}

} // namespace

void setStickyScroll(QAbstractScrollArea *area, QPoint to)
{
    if (!area)
        return;
    stick(area->horizontalScrollBar(), to.x());
    stick(area->verticalScrollBar(), to.y());
}
