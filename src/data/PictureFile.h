#pragma once

#include <QImage>
#include <QString>

// Reads a picture (PNG, JPEG, …) as the format its name gives. A reader left to find the format
// itself asks every picture plug-in, loading them all and the libraries behind them, which a
// start cannot afford; a picture whose name does not tell its format is still recognised by its
// contents. Files on disk are read through SafeFile, compiled-in pictures where they lie.
QImage ReadPictureFile(const QString &path);
