#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// How search text is compared: letters folded to lower case (Cyrillic and Latin), "ё" read
// as "е", everything that is not a letter or digit a word break.
namespace SearchText {

// The folded text with single spaces between words and none at the ends.
QString normalise(QStringView text);
// The words of a normalised text.
QStringList words(const QString &normalised);

// Whether a and b are at most one edit apart: one letter added, left out, changed, or two
// neighbours swapped.
bool withinOneEdit(QStringView a, QStringView b);
// Whether word starts with something at most one edit away from typed (a typo in what has
// been typed so far).
bool prefixWithinOneEdit(QStringView typed, QStringView word);

// Typed words shorter than this are matched without a typo.
inline constexpr int kTypoMinLength = 5;

} // namespace SearchText
