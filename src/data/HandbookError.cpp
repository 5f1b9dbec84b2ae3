#include "HandbookError.h"

using namespace Qt::StringLiterals;

HandbookError HandbookError::invalidNumber(const QString &text)
{
    return HandbookError(u"\"%1\" is not a valid integer value"_s.arg(text));
}
