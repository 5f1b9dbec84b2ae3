// The plan code decoder on pasted text. The first byte chooses the form of the rest: plain text
// as pasted, or a code body whose checksum (and, unless bit 1 is set, skill-table header) the
// fuzzer fills in, so mutations reach the section parser behind the checksum. A decoded plan
// must encode and decode to itself.
#include "FuzzCheck.h"
#include "calc/CalcPlanCode.h"
#include "calc/CalcSkillTable.h"

#include <QByteArray>
#include <QString>

namespace {

const CalcSkillTable &table()
{
    // Two masteries' worth of skills; the seeds' fingerprint is taken from these names.
    static const CalcSkillTable skills = CalcSkillTable::fromSkills(
        {{QStringLiteral("strike"), 0}, {QStringLiteral("dash"), 0}, {QStringLiteral("shield"), 0},
         {QStringLiteral("whirl"), 0}, {QStringLiteral("thrust"), 1}, {QStringLiteral("sweep"), 1},
         {QStringLiteral("guard"), 1}, {QStringLiteral("pierce"), 1}});
    return skills;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const unsigned mode = data[0];
    const QByteArray rest(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1));
    QString text;
    if (mode & 1) {
        QByteArray payload;
        if (!(mode & 2)) {
            const quint32 fp = table().fingerprint();
            payload.append(static_cast<char>(CalcPlanCode::kVersion));
            for (int shift = 24; shift >= 0; shift -= 8)
                payload.append(static_cast<char>((fp >> shift) & 0xFF));
        }
        text = CalcPlanCode::wrap(payload + rest);
    } else {
        text = QString::fromUtf8(rest);
    }

    const CalcPlanCode::Decoded decoded = CalcPlanCode::decode(text, table());
    if (decoded.status != CalcPlanCode::Status::Ok) {
        check(decoded.planBytes.isEmpty() && !decoded.message.isEmpty());
        return 0;
    }
    check(decoded.message.isEmpty());
    // No plan can be longer than every key at its longest value.
    check(decoded.planBytes.size() < 4096);
    const QString again = CalcPlanCode::encode(decoded.planBytes, table());
    check(again.size() <= CalcPlanCode::kMaxCodeLength);
    const CalcPlanCode::Decoded twice = CalcPlanCode::decode(again, table());
    check(twice.status == CalcPlanCode::Status::Ok && twice.planBytes == decoded.planBytes);
    return 0;
}
