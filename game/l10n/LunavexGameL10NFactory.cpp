/*
 * Picks the game-text table for the device language and builds it at most once per language name
 * while it stays cached. Create turns the system language name into a TableLanguage, looks the
 * name up in the map behind Cached and calls MakeTable on a miss. Callers get references they do
 * not own, valid as long as the entry stays in that map.
 */
#include "game/l10n/LunavexGameL10NFactory.h"

#include "game/l10n/GameL10NTables.h"
#include "packages/localization/LocalizationUtility.h"

namespace game::l10n {
namespace {

using packages::localization::TableLanguage;

std::unique_ptr<const ILocalizedGame> MakeTable(TableLanguage language) {
    switch (language) {
        case TableLanguage::English: return std::make_unique<EnglishGameL10N>();
        case TableLanguage::Russian: return std::make_unique<RussianGameL10N>();
        case TableLanguage::Spanish: return std::make_unique<SpanishGameL10N>();
        case TableLanguage::German: return std::make_unique<GermanGameL10N>();
        case TableLanguage::French: return std::make_unique<FrenchGameL10N>();
        case TableLanguage::Italian: return std::make_unique<ItalianGameL10N>();
        case TableLanguage::Portuguese: return std::make_unique<PortugueseGameL10N>();
        case TableLanguage::Chinese: return std::make_unique<ChineseGameL10N>();
        case TableLanguage::Japanese: return std::make_unique<JapaneseGameL10N>();
        case TableLanguage::Korean: return std::make_unique<KoreanGameL10N>();
        case TableLanguage::Thai: return std::make_unique<ThaiGameL10N>();
    }
    // Reached only by a value outside the cases above; with no default in the switch, a compiler
    // can warn when a new language lacks its case.
    return std::make_unique<EnglishGameL10N>();
}

}  // namespace

std::map<std::string, std::unique_ptr<const ILocalizedGame>>& LunavexGameL10NFactory::Cached() {
    static std::map<std::string, std::unique_ptr<const ILocalizedGame>> cached;
    return cached;
}

const ILocalizedGame& LunavexGameL10NFactory::Create() {
    using packages::localization::LocalizationUtility;
    const std::string name = LocalizationUtility::GetLanguageFromSystemLanguage();
    const auto language = LocalizationUtility::TableFor(name);
    if (!language) {
        static const EnglishGameL10N fallback;  // shared: an unknown language never grows the cache
        return fallback;
    }
    auto& cached = Cached();
    // Tables sit behind unique_ptr in a std::map, so adding another language does not move one
    // that was already handed out.
    if (const auto found = cached.find(name); found != cached.end()) return *found->second;
    return *cached.emplace(name, MakeTable(*language)).first->second;
}

bool LunavexGameL10NFactory::IsChinese(const packages::localization::ILocalizedUI& table) {
    // Tests the type and not a language name, so it accepts the Chinese screen table as well as
    // the game table derived from it.
    return dynamic_cast<const packages::localization::ChineseL10N*>(&table) != nullptr;
}

}  // namespace game::l10n
