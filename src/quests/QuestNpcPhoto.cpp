/*
 * Builds the NPC photo frame and the map button that sits under it. The frame stacks a photo label
 * over a "photo missing" label of the same geometry. showNpc fills and shows the photo label, and
 * clear hides it so the missing text shows again. Loading errors are returned instead of thrown,
 * so the caller can finish the page first.
 */
#include "QuestNpcPhoto.h"

#include "data/AppFolder.h"
#include "data/DataFiles.h"
#include "data/JpegLoader.h"

#include "data/Colors.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
constexpr quint32 kQuestButtonColour = 0x48CEF7;
constexpr quint32 kQuestButtonHot = 0x7DBEFF;
} // namespace

QPushButton *QuestNpcPhoto::mapButton(QWidget *parent)
{
    auto *button = new QPushButton(u"Показать"_s, parent);
    button->setObjectName(u"btnNPCMap"_s);
    button->setToolTip(u"Показать NPC на карте"_s);
    button->setAccessibleName(u"Показать NPC на карте"_s);
    // Matches the 97-pixel width of the photo frame above it.
    button->setFixedWidth(97);
    button->setEnabled(false);
    button->setStyleSheet(u"QPushButton { background-color: %1; border: 1px solid gray; padding: 2px; }"
                          u"QPushButton:hover { background-color: %2; }"
                          u"QPushButton:disabled { color: gray; }"_s.arg(fromBgr(kQuestButtonColour).name(),
                                                                        fromBgr(kQuestButtonHot).name()));
    return button;
}

QuestNpcPhoto::QuestNpcPhoto(QWidget *parent) : QFrame(parent)
{
    setObjectName(u"RzPanel20"_s);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setFixedSize(97, 97);
    auto *missing = new QLabel(u"Фото отсутствует"_s, this);
    missing->setObjectName(u"lPhotoMissing"_s);
    missing->setAlignment(Qt::AlignCenter);
    missing->setWordWrap(true);
    // Both labels fill the frame inside its 1-pixel border (1 + 95 + 1 = 97); the photo label is
    // created later, so it lies on top when shown.
    missing->setGeometry(1, 1, 95, 95);
    imgNPC = new QLabel(this);
    imgNPC->setObjectName(u"imgNPC"_s);
    imgNPC->setGeometry(1, 1, 95, 95);
    imgNPC->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgNPC->hide();
}

void QuestNpcPhoto::clear()
{
    setAccessibleDescription(QString());
    imgNPC->hide();
    imgNPC->clear();
}

std::optional<HandbookError> QuestNpcPhoto::showNpc(const QString &name)
{
    clear();
    setAccessibleDescription(name);
    const QString path = AppFolder::file(DataFiles::kNpcPhotos + name + u".jpg"_s);
    // The description is set before this check, so a quest without a photo still names its NPC for
    // a screen reader.
    if (name.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    try {
        QString note;
        imgNPC->setPixmap(QPixmap::fromImage(LoadJpeg(path, {imgNPC->size()}, &note)));
        imgNPC->setAccessibleName(u"Фото: "_s + name);
        imgNPC->show();
        // A note from the loader keeps the photo on show but still hands back an error.
        if (!note.isEmpty())
            return HandbookError(note);
    } catch (const HandbookError &error) {
        // A load that throws never reaches show, so the missing-photo text stays visible.
        return error;
    }
    return std::nullopt;
}
