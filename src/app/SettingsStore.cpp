#include "SettingsStore.h"

#include "data/HandbookError.h"

using namespace Qt::StringLiterals;

namespace {
const QString kSkills = u"ZTQ_Skills"_s;
const QString kFormState = u"MainFormFormState"_s;

QString key(const QString &group, const QString &name)
{
    return group + u'/' + name;
}

QString boolText(bool value)
{
    return value ? u"1"_s : u"0"_s;
}
} // namespace

SettingsStore::SettingsStore()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, QString::fromUtf16(kOrganisation))
{
}

int SettingsStore::readInt(const QString &name, int defaultValue) const
{
    // Integers may also be stored as the text that spells them.
    bool ok = false;
    const int value = m_settings.value(name).toString().trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

bool SettingsStore::readBool(const QString &name, bool defaultValue) const
{
    return readInt(name, defaultValue ? 1 : 0) != 0;
}

int SettingsStore::param1() const
{
    return readInt(key(kSkills, u"Param1"_s), 0);
}

void SettingsStore::setParam1(int index)
{
    m_settings.setValue(key(kSkills, u"Param1"_s), index);
}

bool SettingsStore::mobMapStretch() const
{
    return readBool(key(kSkills, u"MobMapStretch"_s), false);
}

void SettingsStore::setMobMapStretch(bool on)
{
    m_settings.setValue(key(kSkills, u"MobMapStretch"_s), boolText(on));
}

bool SettingsStore::placementSaved() const
{
    return readBool(key(kFormState, u"Saved"_s), false);
}

QRect SettingsStore::normalRect(const QRect &current) const
{
    // Right and Bottom lie just outside the rectangle.
    const int left = readInt(key(kFormState, u"Left"_s), current.left());
    const int top = readInt(key(kFormState, u"Top"_s), current.top());
    const int right = readInt(key(kFormState, u"Right"_s), current.left() + current.width());
    const int bottom = readInt(key(kFormState, u"Bottom"_s), current.top() + current.height());
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

bool SettingsStore::maximized() const
{
    return readBool(key(kFormState, u"Maximized"_s), false);
}

void SettingsStore::setPlacement(const QRect &rect, bool maximized)
{
    m_settings.setValue(key(kFormState, u"Maximized"_s), boolText(maximized));
    m_settings.setValue(key(kFormState, u"Left"_s), rect.left());
    m_settings.setValue(key(kFormState, u"Top"_s), rect.top());
    m_settings.setValue(key(kFormState, u"Right"_s), rect.left() + rect.width());
    m_settings.setValue(key(kFormState, u"Bottom"_s), rect.top() + rect.height());
    m_settings.setValue(key(kFormState, u"Saved"_s), boolText(true));
}

void SettingsStore::sync()
{
    m_settings.sync();
    if (m_settings.status() == QSettings::AccessError)
        throw HandbookError(u"Unable to write to %1"_s.arg(m_settings.fileName()));
}
