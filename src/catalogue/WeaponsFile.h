#pragma once

#include "CatalogueTab.h"

#include <QList>
#include <QString>
#include <QStringList>

class TIniFile;

// What the skill page reads from the weapons file "info\\weapons.inf": weapon classes shown
// as series, their degrees shown as skills, and each weapon's three-row table.
class WeaponsFile
{
public:
    static constexpr int kClassSlots = 8;
    static constexpr int kMaxDegrees = 100;
    // Class pictures lie class after class in the skill image list, nine per class.
    static constexpr int kPicturesPerClass = 9;

    explicit WeaponsFile(const TIniFile &reader) : m_reader(reader) {}

    // "main" "series" as written (-1 when missing).
    int classCount() const;
    // The classes that fit the slots; names are shown as written.
    QList<CatalogueTab> classes() const;
    QStringList head(int weaponClass) const;
    // "items" of a class as written (-1 when missing).
    int degreeCount(int weaponClass) const;
    // Tabs "- 1 -", "- 2 -", ... with the weapon's name as hint.
    QList<CatalogueTab> degrees(int weaponClass) const;

    QString name(int weaponClass, int degree) const;
    // The description, lines ending with "\n".
    QString description(int weaponClass, int degree) const;
    // Three rows; field 1 is a row's first cell, field k goes to column k - 1; at most
    // columnCount cells.
    QList<QStringList> rows(int weaponClass, int degree, int columnCount) const;

private:
    const TIniFile &m_reader;
};
