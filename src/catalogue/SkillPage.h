#pragma once

#include <QWidget>

// The skill page `tsMain`: series strip, skill strip, level table, label row and memo, shared
// by the seven masteries (category tag 0) and the weapons (tag 1).
class SkillPage : public QWidget
{
    Q_OBJECT

public:
    explicit SkillPage(QWidget *parent = nullptr);

    // The skill-page branch of LoadSkill. tabCaption is the category tab's caption (a mastery's
    // data file name), tabLongHint the part of its hint after "|" (the weapons file name).
    // series / skill are tab indexes, -1 meaning "read the list anew and take its first entry".
    // Emits captionChanged with the caption bar text.
    void LoadSkill(int categoryIndex, int categoryTag, const QString &tabCaption, const QString &tabLongHint,
                   int series, int skill);

Q_SIGNALS:
    void captionChanged(const QString &caption);
    // A click on a series or skill tab (also on the selected one); the main window answers
    // with LoadSkill(category, series, -1) or LoadSkill(category, series, skill).
    void seriesClicked(int series);
    void skillClicked(int series, int skill);
};
