/*
 * Turns a locale string or a language name into one of the names in kNames. SystemLanguage picks
 * the source, the stored override or an environment variable, and LanguageNameFromLocale does the
 * conversion. Unrecognised input gives "Unknown" rather than an error.
 */
#include "engine/ui/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {
// A function-local static is built on first use, so the override can be set even during static
// initialisation elsewhere.
std::string& Override() {
    static std::string value;
    return value;
}

// Two-letter codes to the names of the platform's language enumeration.
constexpr std::array<std::pair<std::string_view, std::string_view>, 41> kCodes{{
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},    {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},    {"nl", "Dutch"},      {"en", "English"},
    {"et", "Estonian"},  {"fo", "Faroese"},    {"fi", "Finnish"},   {"fr", "French"},     {"de", "German"},
    {"el", "Greek"},     {"he", "Hebrew"},     {"iw", "Hebrew"},    {"hu", "Hungarian"},  {"is", "Icelandic"},
    {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},  {"ko", "Korean"},     {"lv", "Latvian"},
    {"lt", "Lithuanian"}, {"nb", "Norwegian"}, {"nn", "Norwegian"}, {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},   {"sh", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"}, {"es", "Spanish"},    {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"},
}};

// Names accepted unchanged by LanguageNameFromLocale. Several have no entry in kCodes: the Chinese
// ones and Vietnamese are chosen in code there.
constexpr std::array<std::string_view, 43> kNames{
    "Afrikaans", "Arabic",    "Basque",     "Belarusian", "Bulgarian",  "Catalan",  "Chinese",     "Czech",
    "Danish",    "Dutch",     "English",    "Estonian",   "Faroese",    "Finnish",  "French",      "German",
    "Greek",     "Hebrew",    "Hungarian",  "Icelandic",  "Indonesian", "Italian",  "Japanese",    "Korean",
    "Latvian",   "Lithuanian", "Norwegian", "Polish",     "Portuguese", "Romanian", "Russian",     "SerboCroatian",
    "Slovak",    "Slovenian", "Spanish",    "Swedish",    "Thai",       "Turkish",  "Ukrainian",   "Vietnamese",
    "ChineseSimplified", "ChineseTraditional", "Unknown",
};

// Handles ASCII only, so the result doesn't depend on the C locale as std::tolower would.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

// Exact names are tried first and are case-sensitive: "Korean" returns at once, while "korean" is
// treated as a code and ends as "Unknown". Otherwise "pt_BR.UTF-8" is cut to "pt_BR", split into
// "pt" and "br", and found as "Portuguese".
std::string LanguageNameFromLocale(std::string_view locale) {
    for (const std::string_view name : kNames) {
        if (name == locale) return std::string(name);
    }
    // language[_territory][.codeset][@modifier], also with '-' as in "zh-TW".
    const std::size_t cut = locale.find_first_of(".@");
    // With no codeset or modifier, cut is npos and substr keeps the whole string.
    const std::string_view base = locale.substr(0, cut);
    const std::size_t sep = base.find_first_of("_-");
    std::string language;
    for (const char c : base.substr(0, sep)) language.push_back(Lower(c));
    std::string territory;
    if (sep != std::string_view::npos) {
        for (const char c : base.substr(sep + 1)) territory.push_back(Lower(c));
    }
    // The only language where the territory matters: "zh_TW" gives "ChineseTraditional", while
    // "zh_CN" or a bare "zh" gives "ChineseSimplified".
    if (language == "zh") {
        const bool traditional = territory == "tw" || territory == "hk" || territory == "mo" || territory == "hant";
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    if (language == "vi") return "Vietnamese";
    for (const auto& [code, name] : kCodes) {
        if (code == language) return std::string(name);
    }
    // Reached by locales such as "C" and "POSIX", which name no language.
    return "Unknown";
}

std::string SystemLanguage() {
    if (!Override().empty()) return LanguageNameFromLocale(Override());
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // An empty variable counts as unset. The first non-empty one decides even when it is not
        // recognised: LC_ALL=C gives "Unknown" without looking at LANG.
        if (value && *value) return LanguageNameFromLocale(value);
    }
    return "Unknown";
}

void SetLanguageOverride(std::string lang) { Override() = std::move(lang); }

}  // namespace engine
