#pragma once
// The user's language as the platform's language enumeration names it ("English", "Russian",
// "ChineseSimplified", ... or "Unknown"), from the Linux locale or the --lang option.
#include <string>
#include <string_view>

namespace engine {

// The --lang value wins; else the first non-empty of LC_ALL, LC_MESSAGES, LANG.
std::string SystemLanguage();
// Sets (non-empty) or clears the --lang override.
void SetLanguageOverride(std::string lang);
// A locale ("pt_BR.UTF-8", "zh_TW", "C") or an enumeration name ("Korean") to an enumeration name.
std::string LanguageNameFromLocale(std::string_view locale);

}  // namespace engine
