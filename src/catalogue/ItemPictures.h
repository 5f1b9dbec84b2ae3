#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QSize>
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
    // A picture far larger than its cell comes shrunk, `note` saying so; such a picture is kept
    // in every mode, so that painting does not decode it again.
    QImage picture(const QString &path, QString *note = nullptr) const;
    qsizetype keptCount() const { return m_kept.size(); }

    // More pictures than this and the kept ones are all let go; a group holds far fewer.
    static constexpr qsizetype kMaxKept = 512;
    // The picture cell of the grid.
    static constexpr QSize kSlot{41, 43};

private:
    struct Kept
    {
        QDateTime modified;
        qint64 size = -1;
        QImage image;
        QString note;
    };

    Mode m_mode;
    mutable QHash<QString, Kept> m_kept;
};
