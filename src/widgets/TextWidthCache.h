#pragma once

#include <QFont>
#include <QHash>
#include <QString>

// Widths of texts in one font, each measured once. A tab bar asks for every tab's size each
// time one tab is added or changed; shaping the same captions again and again is most of what
// it spends before its first paint.
class TextWidthCache
{
public:
    // The advance of `text` in `font`; a different font than the last one starts afresh.
    int horizontalAdvance(const QFont &font, const QString &text);

private:
    QFont m_font;
    QHash<QString, int> m_widths;
};
