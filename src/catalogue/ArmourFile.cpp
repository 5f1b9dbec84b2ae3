/*
 * Reads one armour type file for the armour page: set names and descriptions by degree, headgear
 * and clothing picture codes, and table rows split at semicolons. Also builds picture paths below
 * the program folder and loads pictures, turning a missing or undecodable file into an error that
 * names it. The ArmourGrid functions give the banding, lines and text placement of the armour
 * grid's cells.
 */
#include "ArmourFile.h"

#include "data/AppFolder.h"
#include "data/DataFiles.h"
#include "data/HandbookError.h"
#include "data/JpegLoader.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

const QStringList &ArmourFile::typeNames()
{
    return DataFiles::armourTypes();
}

const QStringList &ArmourFile::partNames()
{
    // "shouder" is how the data files spell it.
    static const QStringList names{u"head"_s, u"shouder"_s, u"chest"_s, u"legs"_s, u"hands"_s, u"foot"_s};
    return names;
}

QString ArmourFile::name(int degree) const
{
    // Degree 3 is read from the section named "3".
    return m_reader.ReadString(QString::number(degree), u"name"_s, u"???"_s);
}

QString ArmourFile::description(int degree) const
{
    return m_reader.ReadString(QString::number(degree), u"desc"_s, u"(без описания)"_s);
}

QString ArmourFile::generalDescription() const
{
    return ReadIniText(m_reader, u"main"_s, u"desc"_s);
}

QString ArmourFile::headCode() const
{
    // Only the first word before a semicolon counts.
    return ExtractWord(1, m_reader.ReadString(u"main"_s, u"head"_s, QString()), u";");
}

QStringList ArmourFile::codes(const QString &key) const
{
    const QString value = m_reader.ReadString(u"main"_s, key, QString());
    // Any other value gives exactly six entries: "a;b" gives a, b and four empty strings.
    if (value.isEmpty())
        return {};
    QStringList codes;
    for (int k = 1; k <= kClothingParts; ++k)
        codes.append(ExtractWord(k, value, u";"));
    return codes;
}

QStringList ArmourFile::maleCodes() const
{
    return codes(u"male"_s);
}

QStringList ArmourFile::femaleCodes() const
{
    return codes(u"female"_s);
}

QList<QStringList> ArmourFile::rows(int degree) const
{
    const QString section = QString::number(degree);
    QList<QStringList> rows;
    rows.reserve(kRows);
    // Rows go by part, then by variant: row 0 is head1, row 3 shouder1, making 6 × 3 = 18 rows.
    for (const QString &part : partNames()) {
        for (int v = 1; v <= kVariants; ++v) {
            // A missing key reads "-", so the first cell is "-" and the other six are empty.
            const QString value = m_reader.ReadString(section, part + QString::number(v), u"-"_s);
            QStringList cells;
            for (int k = 1; k <= kColumns; ++k)
                cells.append(ExtractWord(k, value, u";"));
            rows.append(cells);
        }
    }
    return rows;
}

QString ArmourFile::dataFile(const QString &type)
{
    return DataFiles::infoFile(type);
}

QString ArmourFile::largePicture(const QString &type, int degree)
{
    // Degree 4's large picture is "4-01.jpg" inside the type's picture folder.
    return DataFiles::armourPictures(type) + QString::number(degree) + u"-01.jpg"_s;
}

QString ArmourFile::smallPicture(const QString &type, int degree, const QString &code)
{
    return DataFiles::armourPictures(type) + QString::number(degree) + u'-' + code + u".jpg"_s;
}

QString ArmourFile::missingPictureText(const QString &shownPath)
{
    return u"Не найдена картинка «%1»."_s.arg(shownPath);
}

QString ArmourFile::unreadablePictureText(const QString &shownPath, const QString &reason)
{
    return u"Не удалось прочитать картинку «%1».\n%2"_s.arg(shownPath, reason);
}

QImage ArmourFile::loadPicture(const QString &relativePath, QSize slot, QString *note)
{
    const QString path = AppFolder::file(relativePath);
    // When the path cannot be resolved, the message shows the relative path instead.
    const QString shown = path.isEmpty() ? relativePath : QDir::toNativeSeparators(path);
    // The file must exist as a regular file before decoding; otherwise the missing-picture text is
    // thrown.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw HandbookError(missingPictureText(shown));
    try {
        return LoadJpeg(path, {slot}, note);
    } catch (const HandbookError &e) {
        throw HandbookError(unreadablePictureText(shown, e.message()));
    }
}

namespace ArmourGrid {

quint32 bandColour(int row)
{
    // Rows 0–2 are band 1 (white), rows 3–5 band 2 (grey), rows 6–8 band 3 (white).
    const int band = row / 3 + 1;
    return band % 2 ? 0xFFFFFF : 0xF4F4F4;
}

bool endsBand(int row)
{
    // Rows 2, 5, 8 and so on end a band.
    return (row + 1) % 3 == 0;
}

QRect textRect(const QRect &cell)
{
    return cell.adjusted(0, 2, -2, -2);
}

int textLeft(const QRect &rect, int textWidth)
{
    // A 40-pixel text in a 100-pixel rect starting at 10 starts at 10 + 30 = 40.
    return rect.left() + (rect.width() - textWidth) / 2;
}

QList<int> columnWidths(const QList<int> &captionWidths)
{
    QList<int> widths;
    for (qsizetype i = 0; i < captionWidths.size(); ++i)
        widths.append(captionWidths[i] - (i == 0 ? 2 : 1));
    return widths;
}

} // namespace ArmourGrid
