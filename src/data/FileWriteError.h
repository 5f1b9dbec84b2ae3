#pragma once

#include "HandbookError.h"

// A player's file that could not be written: "Unable to write to <path>". Its own type, so that
// the callers that report such failures once can tell them from every other error.
class FileWriteError : public HandbookError
{
public:
    explicit FileWriteError(const QString &path);
    const QString &path() const noexcept { return m_path; }

private:
    QString m_path;
};
