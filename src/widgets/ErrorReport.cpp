#include "ErrorReport.h"

#include <QApplication>
#include <QMessageBox>

namespace ErrorReport {

namespace {
std::function<void(const QString &)> &sink()
{
    static std::function<void(const QString &)> current;
    return current;
}
} // namespace

void setSink(std::function<void(const QString &message)> handler)
{
    sink() = std::move(handler);
}

void show(QWidget *parent, const QString &message)
{
    if (sink()) {
        sink()(message);
        return;
    }
    QMessageBox::critical(parent, QApplication::applicationDisplayName(), message);
}

} // namespace ErrorReport
