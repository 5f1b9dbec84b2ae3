/*
 * Decides for each failure whether it is shown, from the tracked path and a shown flag that
 * succeeded() clears.
 */
#include "WriteFailureNotice.h"

#include "FileWriteError.h"

void WriteFailureNotice::reset(const QString &path)
{
    m_path = path;
    m_shown = false;
}

bool WriteFailureNotice::failed(const FileWriteError &error)
{
    if (error.path() != m_path)
        return true;
    if (m_shown)
        return false;
    m_shown = true;
    return true;
}
