#pragma once

#include <QString>

// One problem the data checker found in a data folder, as a compiler would list it.
struct DataProblem
{
    enum class Severity { Error, Warning };

    Severity severity = Severity::Error;
    QString path;  // relative to the data folder, as on disk, "/" between parts
    int line = 0;  // 1-based; 0 when the reader cannot know it
    QString message;
    QString kind;  // stable English tag for filtering

    // "path:line: ошибка: message [kind]" (no ":line" when it is unknown), on one line.
    QString toText() const;
    // The same as one JSON object on one line.
    QByteArray toJson() const;

    bool operator==(const DataProblem &) const = default;
};
