/*
 * Shows an error message in a box over the parent.
 */
#include "ErrorReport.h"

#include "MessageBoxPrompter.h"

namespace ErrorReport {

void show(QWidget *parent, const QString &message)
{
    MessageBoxPrompter(parent).showError(message);
}

} // namespace ErrorReport
