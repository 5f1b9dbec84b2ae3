#pragma once

#include "widgets/CategoryTag.h"

#include <QList>
#include <QString>

// One tab of the category bar, as designed into the main window.
struct CategoryTab
{
    QString caption;
    quint32 colour; // 0xBBGGRR
    QString hint;   // "pop-up part|long part", or just the pop-up part
    CategoryTag tag; // which page serves the category
};

// The fourteen categories of the bar along the bottom of the main window, and which page
// and caption bar text each one gets.
namespace CategoryTabs {

const QList<CategoryTab> &all();

// The part of a hint before "|" (the whole hint without one).
QString popupHint(const QString &hint);
// The part after "|"; a hint without "|" is its own long hint.
QString longHint(const QString &hint);

enum class Page { Main, Mastery, Quest, Guide, Maps, Prot, Items };

struct Target
{
    Page page;
    QString caption; // empty for the skill page, which sets the caption itself
};

// The page and caption bar text for a tab with this CategoryTag and hint.
Target targetFor(CategoryTag tag, const QString &hint);

} // namespace CategoryTabs
