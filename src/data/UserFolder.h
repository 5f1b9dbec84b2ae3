#pragma once

#include <QString>
#include <QStringList>

// Where the player's own files live (quest marks, plans). Beside the program when the player
// may write there, as in the portable layout; in the user's data folder when the program is
// installed. The data files are read from the program's folder either way.
namespace UserFolder {

// The folder for the current program folder (AppFolder::path()), decided once per program
// folder. The user's data folder is created when it is chosen.
QString path();

// `programFolder` when a file can be created there and it is not an installed layout;
// otherwise `dataFolder`.
QString choose(const QString &programFolder, const QString &dataFolder);

// Whether a file can be created in `folder`. Tried, not read off the permission bits, which
// do not stop root and say nothing of a read-only mount.
bool isWritable(const QString &folder);

// An installed program folder carries this file: even root's files then go to the user's
// folder, so that the package manager owns everything in the program folder.
inline constexpr auto kInstalledMarker = u".installed";

// Takes the files `names` over from `programFolder` into `userFolder`, each only when the user
// folder has none of that name: moved, or copied with its modification time when the program
// folder will not give it up. A file in the user folder is never replaced. A copied file is
// noted in the user folder, so that it is taken once: deleting the user's copy later does not
// bring the old one back. Returns the names taken over.
QStringList takeOver(const QString &programFolder, const QString &userFolder, const QStringList &names);

inline constexpr auto kTakenOverRecord = u".taken-over";

} // namespace UserFolder
