#pragma once

#include <QColor>

// Colours of the pages are written 0xBBGGRR: blue in the high byte, red in the low byte.
inline QColor fromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// The system's application-workspace grey, the background of the pages' vertical tab strips.
inline QColor appWorkspaceColour()
{
    return QColor(0xAB, 0xAB, 0xAB);
}
