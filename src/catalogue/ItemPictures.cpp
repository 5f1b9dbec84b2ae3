#include "ItemPictures.h"

#include "data/HandbookError.h"
#include "data/JpegLoader.h"

#include <QFileInfo>

namespace {
QImage decode(const QString &path)
{
    try {
        return LoadJpeg(path);
    } catch (const HandbookError &) {
        return {};
    }
}
} // namespace

void ItemPictures::setMode(Mode mode)
{
    m_mode = mode;
    m_kept.clear();
}

QImage ItemPictures::picture(const QString &path) const
{
    if (path.isEmpty())
        return {};
    if (m_mode == Mode::DecodeEveryPaint)
        return decode(path);

    const auto found = m_kept.constFind(path);
    if (m_mode == Mode::KeepForever && found != m_kept.constEnd())
        return found->image;
    const QFileInfo file(path);
    if (!file.isFile()) {
        m_kept.remove(path);
        return {};
    }
    const QDateTime modified = file.lastModified();
    if (found != m_kept.constEnd() && found->modified == modified && found->size == file.size())
        return found->image;
    if (m_kept.size() >= kMaxKept)
        m_kept.clear();
    const QImage image = decode(path);
    m_kept.insert(path, Kept{modified, file.size(), image});
    return image;
}
