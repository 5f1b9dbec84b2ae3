#include "ErrorReport.h"

#include <QApplication>
#include <QMessageBox>

namespace ErrorReport {

void show(QWidget *parent, const QString &message)
{
    QMessageBox::critical(parent, QApplication::applicationDisplayName(), message);
}

} // namespace ErrorReport
