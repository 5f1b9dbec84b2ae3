/*
 * Routes every settings read and write through a map of pending values laid over the INI file.
 * Reads check the map first. Writes land in the map and are flushed at once unless writes are
 * held. writePending sends all pending values in one Update call and clears them only on success,
 * so a value that failed is retried with the next write. WriteFailureNotice decides whether a
 * failure produces a message, which takeWriteFailure hands out and clears; sync turns a failed
 * flush into a FileWriteError.
 */
#include "SettingsStore.h"

#include "app/WindowPlacement.h"
#include "data/FileWriteError.h"
#include "data/DataValues.h"
#include "data/HandbookError.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

using namespace Qt::StringLiterals;

namespace {
const QString kSkills = u"ZTQ_Skills"_s;
const QString kFormState = u"MainFormFormState"_s;

// Booleans are stored as 1 or 0, which readBool reads back through readInt.
QString boolText(bool value)
{
    return value ? u"1"_s : u"0"_s;
}
} // namespace

QString SettingsStore::defaultFileName()
{
    // Where the native store keeps an organisation's settings on this platform.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/'
           + QString::fromUtf16(kOrganisation) + u".conf"_s;
}

SettingsStore::SettingsStore(const QString &fileName) : m_file(fileName)
{
    m_notice.reset(m_file.FileName());
}

QString SettingsStore::read(const QString &section, const QString &key) const
{
    const auto it = m_pending.find({section, key});
    // Pending values take precedence over the file, so reads see writes that are held or that
    // failed.
    return it != m_pending.end() ? it->second : m_file.ReadString(section, key, QString());
}

int SettingsStore::readInt(const QString &section, const QString &key, int defaultValue) const
{
    // Integers may also be stored as the text that spells them.
    int value = 0;
    // Any text parseInteger rejects gives defaultValue instead.
    return DataValues::parseInteger(read(section, key), value) ? value : defaultValue;
}

bool SettingsStore::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    // Any non-zero integer reads as true: "2" is true, and text that does not parse falls back to
    // the default.
    return readInt(section, key, defaultValue ? 1 : 0) != 0;
}

void SettingsStore::write(const QString &section, const QString &key, const QString &value)
{
    // A later write to the same section and key replaces the pending one, so only the last value
    // reaches the file.
    m_pending[{section, key}] = value;
    if (!m_held)
        writePending();
}

bool SettingsStore::writePending()
{
    // A new account may have no configuration folder yet.
    if (!m_pending.empty())
        QDir().mkpath(QFileInfo(m_file.FileName()).absolutePath());
    // The folder is created only when something is about to be written; any problem with it shows
    // up as the write failure below.
    if (m_pending.empty())
        return true;
    try {
        // All pending values go in one Update call, so they reach the file together.
        m_file.Update([this] {
            for (const auto &[place, value] : m_pending)
                m_file.WriteString(place.first, place.second, value);
        });
    } catch (const FileWriteError &error) {
        // The message is built only when the notice treats this failure as one to report;
        // otherwise m_failure keeps whatever it already held.
        if (m_notice.failed(error))
            m_failure = u"Не удалось сохранить настройки: файл \"%1\" недоступен для записи.\n"
                        u"Выбранный раздел, положение окна и вид карты не запомнятся, пока запись не удастся."_s
                            .arg(m_file.FileName());
        // The values stay pending for the next write or sync.
        return false;
    }
    m_pending.clear();
    m_notice.succeeded();
    return true;
}

QString SettingsStore::takeWriteFailure()
{
    // exchange returns the message and empties the field, so each failure is handed out once.
    return std::exchange(m_failure, QString());
}

int SettingsStore::chosenCategory() const
{
    // Gives category index 0 when nothing usable is stored.
    return readInt(kSkills, u"Param1"_s, 0);
}

void SettingsStore::setChosenCategory(int index)
{
    write(kSkills, u"Param1"_s, QString::number(index));
}

bool SettingsStore::mobMapStretch() const
{
    return readBool(kSkills, u"MobMapStretch"_s, false);
}

void SettingsStore::setMobMapStretch(bool on)
{
    write(kSkills, u"MobMapStretch"_s, boolText(on));
}

bool SettingsStore::placementSaved() const
{
    return readBool(kFormState, u"Saved"_s, false);
}

QRect SettingsStore::normalRect(const QRect &current) const
{
    // Right and Bottom lie just outside the rectangle.
    const qint64 left = readInt(kFormState, u"Left"_s, current.left());
    const qint64 top = readInt(kFormState, u"Top"_s, current.top());
    // The default right and bottom edges are left + width and top + height, the same one-past edge
    // setPlacement stores: a rectangle 100 wide at x 10 gives 110.
    const qint64 right = readInt(kFormState, u"Right"_s, current.left() + current.width());
    const qint64 bottom = readInt(kFormState, u"Bottom"_s, current.top() + current.height());
    return WindowPlacement::fromEdges(left, top, right, bottom);
}

bool SettingsStore::maximized() const
{
    return readBool(kFormState, u"Maximized"_s, false);
}

void SettingsStore::setPlacement(const QRect &rect, bool maximized)
{
    // The edges go into the pending map without a flush of their own; the write of Saved below
    // flushes them all together, unless writes are held.
    m_pending[{kFormState, u"Maximized"_s}] = boolText(maximized);
    m_pending[{kFormState, u"Left"_s}] = QString::number(rect.left());
    m_pending[{kFormState, u"Top"_s}] = QString::number(rect.top());
    // Widened to qint64 so the sum cannot overflow int: left 10 and width 100 store Right as 110.
    m_pending[{kFormState, u"Right"_s}] = QString::number(qint64(rect.left()) + rect.width());
    m_pending[{kFormState, u"Bottom"_s}] = QString::number(qint64(rect.top()) + rect.height());
    write(kFormState, u"Saved"_s, boolText(true));
}

void SettingsStore::sync()
{
    // The exception carries only the file name; any message in m_failure is left for
    // takeWriteFailure.
    if (!writePending())
        throw FileWriteError(m_file.FileName());
}
