#pragma once

#include <QString>

// Word helpers of the data files: words are 1-based and split by a set of one-character
// delimiters; a run of delimiters separates like one, so there are no empty words.

// The 1-based position of word N in S, or 0 when there is no such word.
qsizetype WordPosition(int n, QStringView s, QStringView delimiters);
// Word N of S, unchanged (not trimmed); empty when there is no such word.
QString ExtractWord(int n, QStringView s, QStringView delimiters);
int CountWords(QStringView s, QStringView delimiters);
// Replaces every occurrence of find, left to right, without rescanning inserted text.
QString ReplaceStr(const QString &s, const QString &find, const QString &replacement);
// Removes the characters with codes 0 to 32 from both ends.
QString TrimText(QStringView s);
