#pragma once

#include "data/HandbookError.h"

#include <QString>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

class QWidget;

// Errors end the running handler and are shown to the user with their own text; what the
// handler filled before the error stays on screen.
namespace ErrorReport {

// As every box, through MessageBoxPrompter, which tests replace.
void show(QWidget *parent, const QString &message);

// Runs an event handler's work and hands an error it raises to `report` (its text, or the
// error itself when `report` takes a HandbookError, to tell the kinds apart) instead of
// letting it escape into the event loop. Returns false when the work ended with an error.
template <typename Report, typename Work>
bool guardedWith(Report &&report, Work &&work)
{
    constexpr bool typed = std::is_invocable_v<Report, const HandbookError &>;
    try {
        work();
        return true;
    } catch (const HandbookError &e) {
        if constexpr (typed)
            report(e);
        else
            report(e.message());
    } catch (const std::exception &e) {
        if constexpr (typed)
            report(HandbookError(QString::fromUtf8(e.what())));
        else
            report(QString::fromUtf8(e.what()));
    }
    return false;
}

// The same, showing the error in a message box over `parent`.
template <typename Work>
bool guarded(QWidget *parent, Work &&work)
{
    return guardedWith([parent](const QString &message) { show(parent, message); }, std::forward<Work>(work));
}

} // namespace ErrorReport
