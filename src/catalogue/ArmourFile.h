#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class TIniFile;

// What the armour page reads from a type file "info\\<type>.inf": per degree the set's name,
// description and eighteen table rows (six body parts, three variants each), and for the type
// the picture codes of the headgear and the men's and women's clothing.
class ArmourFile
{
public:
    static constexpr int kColumns = 7;
    static constexpr int kVariants = 3;
    static constexpr int kRows = 18;
    static constexpr int kDegrees = 9;
    static constexpr int kClothingParts = 6;

    explicit ArmourFile(const TIniFile &reader) : m_reader(reader) {}

    // Body parts in table order; a row key is a part name and a variant number ("shouder2").
    static const QStringList &partNames();
    // The armour types in tab order; each names its data file and picture folder.
    static const QStringList &typeNames();

    QString name(int degree) const;        // "???" when missing
    QString description(int degree) const; // "(без описания)" when missing, read as written
    // The type's general description, lines ending with "\n".
    QString generalDescription() const;
    // First word of "head"; empty when there is no headgear picture.
    QString headCode() const;
    // The six codes of "male" / "female" (head, shoulders, chest, legs, hands, feet), empty ones
    // where the list is short; an empty list when the key is empty or missing.
    QStringList maleCodes() const;
    QStringList femaleCodes() const;
    // Eighteen rows of seven cells: words 1 to 7 of the row value by ";", unchanged, empty
    // where the value has fewer words; a missing row reads "-".
    QList<QStringList> rows(int degree) const;

    // Picture paths below the program's folder, for the type (its tab caption) and degree.
    static QString largePicture(const QString &type, int degree);
    static QString smallPicture(const QString &type, int degree, const QString &code);
    static QString dataFile(const QString &type);
    // Loads a picture below the program's folder; a missing or unreadable file is an error
    // naming the file. One far larger than `slot` comes shrunk into it, with `note` saying so.
    static QImage loadPicture(const QString &relativePath, QSize slot = {}, QString *note = nullptr);
    // Its error texts, also the data checker's.
    static QString missingPictureText(const QString &shownPath);
    static QString unreadablePictureText(const QString &shownPath, const QString &reason);

private:
    QStringList codes(const QString &key) const;

    const TIniFile &m_reader;
};

// The look of the armour grid's cells: bands of three rows per body part, a line under each
// band, and text centred on one line.
namespace ArmourGrid {

// 0xBBGGRR background of a row that is not highlighted: white for head, chest and hands,
// light grey for shoulders, legs and feet.
quint32 bandColour(int row);
// Whether the row is the last variant of its body part, with a line under it.
bool endsBand(int row);
// The rectangle the text is drawn into: the cell less 2 pixels at the top, right and bottom.
QRect textRect(const QRect &cell);
// Left edge of a one-line text of the given width centred in rect (truncated towards zero, so
// a text wider than the rect starts left of it).
int textLeft(const QRect &rect, int textWidth);
// Column widths from the widths of the seven header boxes: the first less 2, the others less 1.
QList<int> columnWidths(const QList<int> &captionWidths);

} // namespace ArmourGrid
