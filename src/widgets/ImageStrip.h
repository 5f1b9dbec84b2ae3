#pragma once

#include <QSize>
#include <QString>
#include <QStringView>

// Where one of the program's picture strips lies and how it is cut. The pages' image lists and
// the data checker both take the sizes from here, so a picture index in a data file is judged
// against the very strip a page draws it from.
struct ImageStrip
{
    QStringView resource;
    int width;
    int height;
    int count;

    QString resourcePath() const { return resource.toString(); }
    constexpr QSize size() const { return QSize(width, height); }
    constexpr bool contains(int index) const { return index >= 0 && index < count; }

    // Skills and weapons 32 x 32, series 21 x 21, elements 28 x 28, quest glyphs 10 x 16,
    // unique monsters 60 x 60.
    static constexpr ImageStrip skills() { return {u":/assets/ImageList1.argb", 32, 32, 202}; }
    static constexpr ImageStrip series() { return {u":/assets/ImageList2.argb", 21, 21, 52}; }
    static constexpr ImageStrip elements() { return {u":/assets/ImageList3.argb", 28, 28, 4}; }
    static constexpr ImageStrip questGlyphs() { return {u":/assets/ImageList4.argb", 10, 16, 4}; }
    static constexpr ImageStrip uniques() { return {u":/assets/ImageList5.argb", 60, 60, 3}; }
};
