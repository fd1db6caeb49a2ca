#pragma once
// Which of the eleven tables a system-language name selects.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace packages::localization {

// The eleven languages in the order their tag lists are tested.
enum class TableLanguage { English, Russian, Spanish, German, French, Italian, Portuguese, Chinese, Japanese, Korean, Thai };

class LocalizationUtility {
public:
    static const std::vector<std::string> EnglishTags;
    static const std::vector<std::string> RussianTags;
    static const std::vector<std::string> SpanishTags;
    static const std::vector<std::string> GermanTags;
    static const std::vector<std::string> FrenchTags;
    static const std::vector<std::string> ItalianTags;
    static const std::vector<std::string> PortugueseTags;
    static const std::vector<std::string> ChineseTags;
    static const std::vector<std::string> JapaneseTags;
    static const std::vector<std::string> KoreanTags;
    static const std::vector<std::string> ThaiTags;

    // The platform's name of the device language ("English", "ChineseSimplified", "Unknown", ...),
    // from the locale or the --lang option.
    static std::string GetLanguageFromSystemLanguage();

    // The first list holding `name` exactly (case-sensitive), or nothing: the English fallback.
    static std::optional<TableLanguage> TableFor(const std::string& name);
};

}  // namespace packages::localization
