/*
 * Picks the screen-text table for the device language and keeps it for later calls. Create asks
 * LocalizationUtility for the name and its table, then looks in the map behind Cached and builds
 * the table only on a miss. The map is changed without a lock, so calls from several threads need
 * outside ordering.
 */
#include "packages/localization/LunavexL10NFactory.h"

#include "packages/localization/L10NTables.h"
#include "packages/localization/LocalizationUtility.h"

namespace packages::localization {
namespace {

std::unique_ptr<const ILocalizedUI> MakeTable(TableLanguage language) {
    switch (language) {
        case TableLanguage::English: return std::make_unique<EnglishL10N>();
        case TableLanguage::Russian: return std::make_unique<RussianL10N>();
        case TableLanguage::Spanish: return std::make_unique<SpanishL10N>();
        case TableLanguage::German: return std::make_unique<GermanL10N>();
        case TableLanguage::French: return std::make_unique<FrenchL10N>();
        case TableLanguage::Italian: return std::make_unique<ItalianL10N>();
        case TableLanguage::Portuguese: return std::make_unique<PortugueseL10N>();
        case TableLanguage::Chinese: return std::make_unique<ChineseL10N>();
        case TableLanguage::Japanese: return std::make_unique<JapaneseL10N>();
        case TableLanguage::Korean: return std::make_unique<KoreanL10N>();
        case TableLanguage::Thai: return std::make_unique<ThaiL10N>();
    }
    // Reached only by a value that is none of the enumerators; English keeps the result non-null.
    return std::make_unique<EnglishL10N>();
}

}  // namespace

std::map<std::string, std::unique_ptr<const ILocalizedUI>>& LunavexL10NFactory::Cached() {
    static std::map<std::string, std::unique_ptr<const ILocalizedUI>> cached;
    return cached;
}

const ILocalizedUI& LunavexL10NFactory::Create() {
    const std::string name = LocalizationUtility::GetLanguageFromSystemLanguage();
    const auto language = LocalizationUtility::TableFor(name);
    if (!language) {
        // Not cached under the name, so an unknown language never grows the cache; one shared
        // fallback instead of a new table per call.
        static const EnglishL10N fallback;
        return fallback;
    }
    // The key is the name, not the language: "en" and "English" get separate table objects, though
    // both refer to the same loaded texts. Entries are never removed here, so returned references
    // stay valid.
    auto& cached = Cached();
    if (const auto found = cached.find(name); found != cached.end()) return *found->second;
    return *cached.emplace(name, MakeTable(*language)).first->second;
}

}  // namespace packages::localization
