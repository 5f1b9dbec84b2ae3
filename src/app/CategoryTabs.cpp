/*
 * Holds the fixed list of category-bar tabs, plus helpers that split a tab's hint and choose the
 * page and caption bar text for a tab. all() builds the list on its first call and returns the
 * same constant reference after that. popupHint and longHint cut a hint at its first '|'.
 * targetFor maps a CategoryTag to a Page; it uses the tab's own hint as the caption only for
 * Items, and gives an empty caption to tags without their own case.
 */
#include "CategoryTabs.h"

using namespace Qt::StringLiterals;

namespace CategoryTabs {

const QList<CategoryTab> &all()
{
    // A function-local static, built once on the first call, so every caller shares one list; the
    // order of the entries is the order of the tabs on the bar.
    static const QList<CategoryTab> tabs = {
        {u"Sword"_s, 0x9393FF, u"Искусство владения одноручным оружием"_s, CategoryTag::Mastery},
        {u"Spear"_s, 0x9393FF, u"Искусство владения двуручным оружием"_s, CategoryTag::Mastery},
        {u"Bow"_s, 0x9393FF, u"Искусство владения луком"_s, CategoryTag::Mastery},
        {u"Cold"_s, 0xFFFFD2, u"Магия льда"_s, CategoryTag::Mastery},
        // The mastery's data file is named this way, so the caption keeps the spelling.
        {u"Ligthning"_s, 0xFFFFD2, u"Магия молний"_s, CategoryTag::Mastery},
        {u"Fire"_s, 0xFFFFD2, u"Магия огня"_s, CategoryTag::Mastery},
        {u"Force"_s, 0xFFFFD2, u"Магия духа"_s, CategoryTag::Mastery},
        {u"Оружие"_s, 0xFFB3FF, u"Характеристики оружия и щитов|weapons"_s, CategoryTag::Weapons},
        {u"Броня"_s, 0xFFB3FF, QString(), CategoryTag::Armour},
        {u"Предметы"_s, 0xFFB3FF, u"Характеристики бижутерии, транспорта, зелий, эликсиров и т.д. и т.п."_s, CategoryTag::Items},
        {u"Квесты"_s, 0x00FFFF, u"Гид по квестам"_s, CategoryTag::Quests},
        {u"Карты"_s, 0x48CEF7, u"Карты мира Tarnvale"_s, CategoryTag::Maps},
        {u"Спр.табл."_s, 0xFF9191, u"Справочные таблицы"_s, CategoryTag::Tables},
        {u"Гайды"_s, 0xCCFFCC, u"Рекомендации пользователей"_s, CategoryTag::Guides},
    };
    return tabs;
}

QString popupHint(const QString &hint)
{
    // Only the first '|' splits: "a|b|c" gives "a" here, and longHint gives "b|c".
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.left(bar);
}

QString longHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    // bar + 1 skips the bar itself, so a hint ending in '|' has an empty long hint.
    return bar < 0 ? hint : hint.mid(bar + 1);
}

Target targetFor(CategoryTag tag, const QString &hint)
{
    // Mastery and Weapons tabs have no case of their own and fall to the default.
    switch (tag) {
    case CategoryTag::Quests:
        return {Page::Quest, u"Гид по квестам (взято с www.quests.tarnvale.example.org)"_s};
    case CategoryTag::Tables:
        return {Page::Mastery, u"Справочные таблицы"_s};
    case CategoryTag::Guides:
        // Short addresses, so the whole caption fits beside the search field.
        return {Page::Guide, u"Советы и рекомендации игроков (источники: forum.example, guides.example, "
                             u"wiki.example)"_s};
    case CategoryTag::Maps:
        return {Page::Maps, u"Карты мира Tarnvale"_s};
    case CategoryTag::Armour:
        return {Page::Prot, u"Характеристики брони. Легкая (Garment), Средняя (Protector), Тяжелая (Armor)"_s};
    case CategoryTag::Items:
        // Items is the only case that passes the tab's hint through, so the caption is the whole
        // hint, including any '|' part.
        return {Page::Items, hint};
    default:
        // Reached by Mastery, Weapons and any other tag: the main page with an empty caption.
        return {Page::Main, QString()};
    }
}

} // namespace CategoryTabs
