#include "SkillPage.h"

SkillPage::SkillPage(QWidget *parent) : QWidget(parent) {}

void SkillPage::LoadSkill(int categoryIndex, int categoryTag, const QString &tabCaption, const QString &tabLongHint,
                          int series, int skill)
{
    Q_UNUSED(categoryIndex) Q_UNUSED(categoryTag) Q_UNUSED(tabCaption) Q_UNUSED(tabLongHint) Q_UNUSED(series)
    Q_UNUSED(skill)
}
