/*
 * Builds the write-failure error, keeping its path for callers.
 */
#include "FileWriteError.h"

using namespace Qt::StringLiterals;

FileWriteError::FileWriteError(const QString &path) : HandbookError(u"Unable to write to %1"_s.arg(path)), m_path(path) {}
