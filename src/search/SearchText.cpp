/*
 * Folds text for comparison and decides whether two words, or a typed word and the start of a
 * longer one, are at most one typo apart.
 */
#include "SearchText.h"

#include <algorithm>

namespace SearchText {

QString normalise(QStringView text)
{
    QString out;
    out.reserve(text.size());
    bool pendingSpace = false;
    for (const QChar c : text) {
        if (c.isLetterOrNumber()) {
            // A break becomes a space only once a letter or digit follows it. So " Ёж-2 "
            // normalises to "еж 2", with no space at either end.
            if (pendingSpace && !out.isEmpty())
                out += u' ';
            pendingSpace = false;
            const QChar lower = c.toLower();
            out += lower == u'ё' ? QChar(u'е') : lower;
        } else {
            pendingSpace = true;
        }
    }
    return out;
}

QStringList words(const QString &normalised)
{
    return normalised.split(u' ', Qt::SkipEmptyParts);
}

bool withinOneEdit(QStringView a, QStringView b)
{
    const qsizetype la = a.size(), lb = b.size();
    if (la > lb)
        return withinOneEdit(b, a);
    if (lb - la > 1)
        return false;
    qsizetype i = 0;
    while (i < la && a[i] == b[i])
        ++i;
    if (i == la)
        return true; // equal, or one letter added at the end
    if (la == lb) {
        // One letter changed, or two neighbours swapped.
        if (a.mid(i + 1) == b.mid(i + 1))
            return true;
        // This is the swap case. "abdc" and "abcd" first differ at position 2, the c and d sit
        // crossed, and the rest is equal.
        return i + 1 < la && a[i] == b[i + 1] && a[i + 1] == b[i] && a.mid(i + 2) == b.mid(i + 2);
    }
    // One letter added to a.
    return a.mid(i) == b.mid(i + 1);
}

bool prefixWithinOneEdit(QStringView typed, QStringView word)
{
    const qsizetype n = typed.size();
    // Word prefixes of the typed length, one shorter and one longer cover a changed, added or
    // dropped letter. "smtih" matches "smithy" through the five-letter prefix "smith".
    for (qsizetype k : {n, n - 1, n + 1}) {
        if (k > 0 && k <= word.size() && withinOneEdit(typed, word.left(k)))
            return true;
    }
    return false;
}

} // namespace SearchText
