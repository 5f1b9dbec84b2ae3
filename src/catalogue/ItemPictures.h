#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>

// Where the items grid gets the picture of a cell while painting: decoded from its file every
// time, or kept once decoded and decoded again when the file's time or size changes, or kept
// without looking at the file again. A picture that cannot be read is a null image.
class ItemPictures
{
public:
    enum class Mode { DecodeEveryPaint, KeepWhileFileUnchanged, KeepForever };

    explicit ItemPictures(Mode mode) : m_mode(mode) {}

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    QImage picture(const QString &path) const;
    qsizetype keptCount() const { return m_kept.size(); }

    // More pictures than this and the kept ones are all let go; a group holds far fewer.
    static constexpr qsizetype kMaxKept = 512;

private:
    struct Kept
    {
        QDateTime modified;
        qint64 size = -1;
        QImage image;
    };

    Mode m_mode;
    mutable QHash<QString, Kept> m_kept;
};
