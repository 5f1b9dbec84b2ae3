#pragma once

#include "data/HandbookError.h"

#include <QString>
#include <exception>

class QWidget;

// Errors end the running handler and are shown to the user with their own text; what the
// handler filled before the error stays on screen.
namespace ErrorReport {

void show(QWidget *parent, const QString &message);

// Runs an event handler's work and reports an error it raises instead of letting it
// escape into the event loop. Returns false when the work ended with an error.
template <typename Work>
bool guarded(QWidget *parent, Work &&work)
{
    try {
        work();
        return true;
    } catch (const HandbookError &e) {
        show(parent, e.message());
    } catch (const std::exception &e) {
        show(parent, QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace ErrorReport
