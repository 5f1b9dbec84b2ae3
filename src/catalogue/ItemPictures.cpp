/*
 * Decodes an item picture at the grid's slot size and caches decoded pictures per path, according
 * to the mode. Any HandbookError from decoding yields a null image.
 */
#include "ItemPictures.h"

#include "data/HandbookError.h"
#include "data/JpegLoader.h"

#include <QFileInfo>

namespace {
QImage decode(const QString &path, QString *note)
{
    try {
        return LoadJpeg(path, {ItemPictures::kSlot}, note);
    } catch (const HandbookError &) {
        return {};
    }
}
} // namespace

void ItemPictures::setMode(Mode mode)
{
    m_mode = mode;
    // The cache is emptied, so no picture kept under the old mode outlives the switch.
    m_kept.clear();
}

QImage ItemPictures::picture(const QString &path, QString *note) const
{
    if (note)
        note->clear();
    if (path.isEmpty())
        return {};
    const auto found = m_kept.constFind(path);
    // KeepForever returns a cached picture without checking the file at all.
    if (m_mode == Mode::KeepForever && found != m_kept.constEnd()) {
        if (note)
            *note = found->note;
        return found->image;
    }
    const QFileInfo file(path);
    if (!file.isFile()) {
        // A path that is no longer a regular file loses its cached entry.
        m_kept.remove(path);
        return {};
    }
    const QDateTime modified = file.lastModified();
    // The cache is reused only while both the modification time and the size match.
    if (found != m_kept.constEnd() && found->modified == modified && found->size == file.size()) {
        if (note)
            *note = found->note;
        return found->image;
    }
    QString shrunk;
    const QImage image = decode(path, &shrunk);
    if (note)
        *note = shrunk;
    // Decoding at every paint is cheap for the grid's small pictures, not for a shrunk one.
    if (m_mode == Mode::DecodeEveryPaint && shrunk.isEmpty()) {
        m_kept.remove(path);
        return image;
    }
    // At the limit the whole cache is dropped rather than single entries.
    if (m_kept.size() >= kMaxKept)
        m_kept.clear();
    m_kept.insert(path, Kept{modified, file.size(), image, shrunk});
    return image;
}
