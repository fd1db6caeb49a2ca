/*
 * Checks how a locale string becomes a language name and which source decides the system language.
 * The table test calls the pure mapping, while the fixture test changes real environment variables
 * and the process-wide override, so the fixture saves the variables first and puts them back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/ui/SystemLanguage.h"

namespace {

using engine::LanguageNameFromLocale;

TEST(SystemLanguageName, LocalesMapToTheLanguageEnumerationNames) {
    // Encoding and modifier suffixes are ignored, as is letter case, and a full language name is
    // accepted too. Chinese alone needs the region: CN gives simplified, TW and HK traditional,
    // with either separator.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US.UTF-8", "English"},         {"ru_RU.UTF-8", "Russian"},   {"de_DE@euro", "German"},
        {"es_ES", "Spanish"},               {"fr_CA.UTF-8", "French"},     {"it_IT", "Italian"},
        {"pt_BR.UTF-8", "Portuguese"},      {"ja_JP.UTF-8", "Japanese"},   {"ko_KR.EUC-KR", "Korean"},
        {"th_TH.UTF-8", "Thai"},            {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"}, {"zh-HK", "ChineseTraditional"}, {"nl_NL", "Dutch"},
        {"C", "Unknown"},                   {"POSIX", "Unknown"},          {"", "Unknown"},
        {"Korean", "Korean"},               {"EN_us", "English"},          {"xx_YY", "Unknown"},
    };
    for (const auto& [locale, name] : cases) EXPECT_EQ(LanguageNameFromLocale(locale), name) << locale;
}

class LocaleEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* v : kVars) {
            // Copied before unsetenv, which may invalidate the pointer. A variable that was not
            // set is kept as nullopt, so TearDown can tell it from an empty one.
            const char* old = std::getenv(v);
            _saved.emplace_back(v, old ? std::optional<std::string>(old) : std::nullopt);
            unsetenv(v);
        }
    }
    void TearDown() override {
        engine::SetLanguageOverride("");
        for (const auto& [v, old] : _saved) {
            if (old) setenv(v, old->c_str(), 1); else unsetenv(v);
        }
    }
    static constexpr const char* kVars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> _saved;
};

TEST_F(LocaleEnvironment, TheFirstNonEmptyOfLcAllLcMessagesLangWinsAndTheOptionOverridesThem) {
    EXPECT_EQ(engine::SystemLanguage(), "Unknown");
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(engine::SystemLanguage(), "German");
    setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    EXPECT_EQ(engine::SystemLanguage(), "Japanese");
    setenv("LC_ALL", "", 1);  // empty counts as unset
    EXPECT_EQ(engine::SystemLanguage(), "Japanese");
    setenv("LC_ALL", "th_TH.UTF-8", 1);
    EXPECT_EQ(engine::SystemLanguage(), "Thai");
    // The override accepts a language code or a full name, and an empty string removes it, so
    // LC_ALL decides again.
    engine::SetLanguageOverride("ko");
    EXPECT_EQ(engine::SystemLanguage(), "Korean");
    engine::SetLanguageOverride("ChineseSimplified");
    EXPECT_EQ(engine::SystemLanguage(), "ChineseSimplified");
    engine::SetLanguageOverride("");
    EXPECT_EQ(engine::SystemLanguage(), "Thai");
}

}  // namespace
