#pragma once

#include <QRect>
#include <QSettings>

// The per-user settings of the handbook: the chosen category, the monster map's fit box and
// the main window's placement. Values go to the store lazily; sync() makes sure they arrived.
class SettingsStore
{
public:
    SettingsStore();

    // "ZTQ_Skills"
    int param1() const; // the chosen category tab, 0 when none is stored
    void setParam1(int index);
    bool mobMapStretch() const;
    void setMobMapStretch(bool on);

    // "MainFormFormState"
    bool placementSaved() const;
    // The saved normal rectangle; each missing edge comes from `current`.
    QRect normalRect(const QRect &current) const;
    bool maximized() const;
    void setPlacement(const QRect &normalRect, bool maximized);

    // Writes what is pending; throws HandbookError naming the store when it cannot.
    void sync();

    // The store's location, for messages.
    QString fileName() const { return m_settings.fileName(); }

    static constexpr auto kOrganisation = u"Quillon";

private:
    int readInt(const QString &key, int defaultValue) const;
    bool readBool(const QString &key, bool defaultValue) const;

    QSettings m_settings;
};
