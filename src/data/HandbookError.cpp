/*
 * Builds the Russian message for text that is not an integer; file, section and key are appended
 * only when a file is named.
 */
#include "HandbookError.h"

using namespace Qt::StringLiterals;

HandbookError HandbookError::invalidNumber(const QString &text, const QString &file, const QString &section,
                                          const QString &key)
{
    QString message = u"«%1» не является целым числом"_s.arg(text);
    if (!file.isEmpty())
        message += u"\nФайл: %1, раздел [%2], ключ %3"_s.arg(file, section, key);
    return HandbookError(message);
}
