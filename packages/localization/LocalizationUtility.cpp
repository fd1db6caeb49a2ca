/*
 * Turns the engine's system-language name into one of eleven table choices by searching fixed tag
 * lists. The name is passed on unchanged, so whatever spelling the engine returns must appear in a
 * list to select a table.
 */
#include "packages/localization/LocalizationUtility.h"

#include "engine/ui/SystemLanguage.h"

#include <algorithm>
#include <utility>

namespace packages::localization {

// Tags are compared whole, never by prefix: "en" selects English, while "en-US" is in no list and
// selects nothing. Likewise "10" is Thai and does not match the "1" of Russian.
const std::vector<std::string> LocalizationUtility::EnglishTags{"English", "en-EN", "en", "0"};
const std::vector<std::string> LocalizationUtility::RussianTags{"Russian", "ru-RU", "ru", "1"};
const std::vector<std::string> LocalizationUtility::SpanishTags{"Spanish", "es-ES", "es", "2"};
const std::vector<std::string> LocalizationUtility::GermanTags{"German", "de-DE", "de", "3"};
const std::vector<std::string> LocalizationUtility::FrenchTags{"French", "fr-FR", "fr", "4"};
const std::vector<std::string> LocalizationUtility::ItalianTags{"Italian", "it-IT", "it", "5"};
const std::vector<std::string> LocalizationUtility::PortugueseTags{"Portuguese", "pt-PT", "pt", "6"};
// Simplified and traditional Chinese share one table, so both names lead to the same texts.
const std::vector<std::string> LocalizationUtility::ChineseTags{"Chinese", "ChineseSimplified", "ChineseTraditional",
                                                                "zh-TW", "7"};
const std::vector<std::string> LocalizationUtility::JapaneseTags{"Japanese", "ja-JP", "ja", "8"};
const std::vector<std::string> LocalizationUtility::KoreanTags{"Korean", "ko-KR", "ko", "9"};
const std::vector<std::string> LocalizationUtility::ThaiTags{"Thai", "th-TH", "th", "10"};

std::string LocalizationUtility::GetLanguageFromSystemLanguage() { return engine::SystemLanguage(); }

std::optional<TableLanguage> LocalizationUtility::TableFor(const std::string& name) {
    // Holds pointers, so a call copies no tag list. No tag stands in two lists; a tag added to a
    // second one would go to whichever list comes first here.
    const std::pair<const std::vector<std::string>*, TableLanguage> lists[] = {
        {&EnglishTags, TableLanguage::English},       {&RussianTags, TableLanguage::Russian},
        {&SpanishTags, TableLanguage::Spanish},       {&GermanTags, TableLanguage::German},
        {&FrenchTags, TableLanguage::French},         {&ItalianTags, TableLanguage::Italian},
        {&PortugueseTags, TableLanguage::Portuguese}, {&ChineseTags, TableLanguage::Chinese},
        {&JapaneseTags, TableLanguage::Japanese},     {&KoreanTags, TableLanguage::Korean},
        {&ThaiTags, TableLanguage::Thai},
    };
    for (const auto& [tags, language] : lists) {
        if (std::find(tags->begin(), tags->end(), name) != tags->end()) return language;
    }
    return std::nullopt;
}

}  // namespace packages::localization
