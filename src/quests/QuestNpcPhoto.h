#pragma once

#include "data/HandbookError.h"

#include <QFrame>

#include <optional>

class QLabel;
class QPushButton;

// The framed photo of the NPC who gives the shown quest, or "Фото отсутствует" when there is
// none. The frame's description names the NPC for a screen reader.
class QuestNpcPhoto : public QFrame
{
    Q_OBJECT

public:
    explicit QuestNpcPhoto(QWidget *parent = nullptr);

    // Shows the photo of `name` from the NPC photo folder; a photo that cannot be read is
    // left out and its error handed back, for the caller to report once the rest is shown.
    std::optional<HandbookError> showNpc(const QString &name);
    void clear();

    // The button under the photo that shows the NPC on the map, disabled until there is one.
    static QPushButton *mapButton(QWidget *parent);

private:
    QLabel *imgNPC;
};
