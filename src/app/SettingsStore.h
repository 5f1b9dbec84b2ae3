#pragma once

#include "data/TIniFile.h"
#include "data/WriteFailureNotice.h"

#include <QRect>
#include <QString>

#include <map>
#include <utility>

// The per-user settings of the handbook: the chosen category, the monster map's fit box and
// the main window's placement, in the user's settings file (the native store's INI file).
// Each value goes to the file at once, atomically and under the file's lock, so that a full
// disk never empties the file and a second instance loses nothing; a value that could not be
// written stays pending and goes with the next write, and the failure is handed out once
// (again after a write that succeeded).
class SettingsStore
{
public:
    explicit SettingsStore(const QString &fileName = defaultFileName());

    // "ZTQ_Skills"
    int chosenCategory() const; // the chosen category tab, 0 when none is stored
    void setChosenCategory(int index);
    bool mobMapStretch() const;
    void setMobMapStretch(bool on);

    // "MainFormFormState"
    bool placementSaved() const;
    // The saved normal rectangle; each missing edge comes from `current`.
    QRect normalRect(const QRect &current) const;
    bool maximized() const;
    void setPlacement(const QRect &normalRect, bool maximized);

    // Writes what is pending; throws FileWriteError naming the store when it cannot.
    void sync();
    // While held, values wait in memory (reads see them) for the next write or sync: the
    // window's start keeps the file's lock and disk flush out of its first paint.
    void holdWrites(bool hold) { m_held = hold; }
    // The message of a failed write to show, once; empty otherwise.
    QString takeWriteFailure();

    // The store's location, for messages.
    QString fileName() const { return m_file.FileName(); }
    // Where the settings file of the user lives.
    static QString defaultFileName();

    static constexpr auto kOrganisation = u"Quillon";

private:
    QString read(const QString &section, const QString &key) const;
    int readInt(const QString &section, const QString &key, int defaultValue) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    void write(const QString &section, const QString &key, const QString &value);
    bool writePending();

    TIniFile m_file;
    std::map<std::pair<QString, QString>, QString> m_pending;
    WriteFailureNotice m_notice;
    QString m_failure;
    bool m_held = false;
};
