#pragma once

#include <QByteArray>
#include <QString>

class CalcSkillTable;

// A plan as one short line of text to share in a chat or forum post, and back:
// "tvsp1-" followed by URL-safe base64 (letters, digits, "-" and "_") of a version byte, the
// fingerprint of the skill table, the plan's sections and a checksum. It holds what a plan
// file holds: the four plan sections in the file's order, their keys in order and their values,
// so a plan file written by the calculator comes back byte for byte.
class CalcPlanCode
{
public:
    static constexpr int kVersion = 1;
    // Far above the code of a plan that sets every skill of every mastery.
    static constexpr int kMaxCodeLength = 4096;
    static constexpr int kMaxLevel = 1000;

    // The code of a plan file's bytes. Keys the skill table does not know, and values that are
    // neither a level nor "-", are left out: the calculator does not show them either.
    static QString encode(const QByteArray &planBytes, const CalcSkillTable &skills);

    enum class Status { Ok, NotFound, Oversized, Damaged, UnknownVersion, UnknownSkills };
    struct Decoded
    {
        Status status = Status::NotFound;
        QString message;      // for the user, in Russian; empty when Ok
        QByteArray planBytes; // the plan file to write, when Ok
    };
    // Finds the first code in `text` (a whole pasted summary will do) and decodes it.
    static Decoded decode(QStringView text, const CalcSkillTable &skills);

    // The text form of a payload: its checksum appended, then base64 with the prefix. For
    // building test and fuzz inputs with a valid checksum.
    static QString wrap(const QByteArray &payload);
};
