/*
 * Measures each text's advance once per font and returns the cached width after that; asking with
 * a different font than last time empties the whole cache first.
 */
#include "TextWidthCache.h"

#include <QFontMetrics>

int TextWidthCache::horizontalAdvance(const QFont &font, const QString &text)
{
    if (font != m_font) {
        m_font = font;
        m_widths.clear();
    }
    const auto found = m_widths.constFind(text);
    if (found != m_widths.constEnd())
        return found.value();
    const int width = QFontMetrics(font).horizontalAdvance(text);
    m_widths.insert(text, width);
    return width;
}
