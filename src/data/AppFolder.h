#pragma once

#include <QString>

// The program's folder (the executable's, with a trailing separator) and the mapping of the
// data files' relative paths ("info\\Sword.inf", "MOBs\\") onto the real, case-sensitive file system.
namespace AppFolder {

// The folder set at start-up; every data path is relative to it.
QString path();
void set(const QString &folder);

// Resolves a relative path written with "\\" or "/" and in any letter case below `base`:
// each part is matched to an existing entry without regard to case; parts that do not exist
// keep their spelling. A path that would leave `base` (a ".." part, an absolute path, a drive
// letter, a control character, or an entry on disk that is a symbolic link leading out of
// `base` or to nothing) gives an empty string, which no file operation finds.
QString resolve(const QString &base, const QString &relativePath);

// The entry `fileName` of `folder` (a folder already resolved): a name read from a folder
// listing, so a "\\" in it is part of the name, never a separator. Empty for a name no entry of
// the folder can have ("", ".", "..", one holding "/"), and for an entry that is a symbolic
// link leading out of `folder` or to nothing.
QString entry(const QString &folder, const QString &fileName);

// resolve() below the program's folder.
QString file(const QString &relativePath);

} // namespace AppFolder
