/*
 * Checks the localized texts from the files up to the choice of table. Text files are parsed
 * against key lists and must be complete for each listed language, and selected texts are compared
 * exactly. Language names and locales are then followed through the override into
 * LocalizationUtility and the factory, which caches its tables by name. The override and that
 * cache are shared by the whole process, so tests set the override in a scope and compare cache
 * sizes instead of assuming an empty cache.
 */
#include "engine/ui/SystemLanguage.h"
#include "packages/localization/L10NTables.h"
#include "packages/localization/LocalizationUtility.h"
#include "packages/localization/LunavexL10NFactory.h"
#include "packages/localization/ScreenLabels.h"
#include "packages/localization/TextTableFile.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace packages::localization {
namespace {

// The names serve both as text file names and as override names. A language left out here is not
// covered by the completeness and consent tests.
constexpr std::array<std::string_view, 11> kLanguages{"English", "Russian", "Spanish", "German",
                                                      "French",  "Italian", "Portuguese", "Chinese",
                                                      "Japanese", "Korean", "Thai"};

// Holds a language override for one scope, so a failed assertion cannot leave it set for the next
// test. The earlier override is not saved, so an inner scope would not bring back the outer one.
class LanguageOverride {
public:
    explicit LanguageOverride(std::string name) { engine::SetLanguageOverride(std::move(name)); }
    ~LanguageOverride() { engine::SetLanguageOverride({}); }
};

// Texts come back in the order of the keys, so the same index serves both. Failures here do not
// stop the loop, and one run lists the faults of all languages.
void ExpectEveryKeyOnceAndNonEmpty(std::span<const std::string_view> keys) {
    for (const auto language : kLanguages) {
        const TextTableRead read = ReadTextTable(language, keys);
        for (const auto& problem : read.problems) {
            ADD_FAILURE() << language << " line " << problem.line << ": " << problem.message;
        }
        for (std::size_t k = 0; k < keys.size(); ++k) {
            EXPECT_FALSE(read.texts[k].empty()) << language << " " << keys[k];
        }
    }
}

TEST(UiTextFiles, EveryLanguageHasEveryScreenKeyOnceAndNonEmpty) { ExpectEveryKeyOnceAndNonEmpty(kUiKeyNames); }

TEST(UiTextFiles, EveryLanguageHasEveryScreenLabelOnceAndNonEmpty) { ExpectEveryKeyOnceAndNonEmpty(kLabelKeyNames); }

TEST(ScreenLabels, ReadTheLanguageOfTheTableTheyAreAskedWith) {
    const RussianL10N russian;
    const ChineseL10N chinese;
    const EnglishL10N english;
    const std::pair<const ILocalizedUI*, std::string_view> cases[] = {
        {&russian, "Russian"}, {&chinese, "Chinese"}, {&english, "English"}};
    for (const auto& [table, file] : cases) {
        SCOPED_TRACE(file);
        const TextTableRead read = ReadTextTable(file, kLabelKeyNames);
        for (std::size_t k = 0; k < kLabelKeyNames.size(); ++k) {
            // The index is cast straight to LabelKey, so the enumerators must stay in the order of
            // kLabelKeyNames.
            EXPECT_EQ(ScreenLabel(*table, static_cast<LabelKey>(k)), read.texts[k]) << kLabelKeyNames[k];
        }
    }
    EXPECT_EQ(ScreenLabel(english, LabelKey::TryAgain), "TRY AGAIN");
    // Guards against both tables answering from the same language.
    EXPECT_NE(ScreenLabel(russian, LabelKey::TryAgain), ScreenLabel(english, LabelKey::TryAgain));
}

TEST(UiTextFiles, ParserReportsBadLinesDuplicatesAndMissingKeysWithLineNumbers) {
    const std::array<std::string_view, 3> keys{"Yes", "No", "Day"};
    const TextTableRead read = ParseTextTable("# comment\nYes: OUI\nno colon here\nYes: SI\r\nDay: A\\nB \\\\n\n", keys);
    // The first value of a repeated key stays.
    EXPECT_EQ(read.texts[0], "OUI");
    // Escapes are read from left to right in pairs: backslash and n become a line break, while a
    // doubled backslash becomes one backslash and leaves the n after it a plain letter.
    EXPECT_EQ(read.texts[2], "A\nB \\n");
    EXPECT_FALSE(read.present[1]);
    ASSERT_EQ(read.problems.size(), 3u);
    EXPECT_EQ(read.problems[0].line, 3);
    EXPECT_EQ(read.problems[1].line, 4);
    EXPECT_NE(read.problems[1].message.find("twice"), std::string::npos);
    EXPECT_EQ(read.problems[2].line, 0);
    EXPECT_NE(read.problems[2].message.find("No"), std::string::npos);
}


// These texts are compared byte for byte, including the no-break space before French question and
// exclamation marks, so an edit to one of them in a text file must be repeated here.
TEST(UiTables, FixedRowsAreByteExact) {
    const EnglishL10N english;
    const RussianL10N russian;
    const SpanishL10N spanish;
    const GermanL10N german;
    const FrenchL10N french;
    const ChineseL10N chinese;
    const JapaneseL10N japanese;
    const KoreanL10N korean;
    const ThaiL10N thai;
    const ItalianL10N italian;
    const PortugueseL10N portuguese;
    const struct {
        std::string actual;
        std::string expected;
    } rows[] = {
        {english.LoveThisGameQ(), "DO YOU LOVE OUR GAME?\n Please rate us!"},
        {english.GetThreeKey(), "GET +3"},
        {english.FreeGift(), "FREE\nGIFT"},
        {english.Fonts(), "Custom"},
        {spanish.GetThreeKey(), "CONSIGUE 3"},
        {spanish.TapToStart(), "Toque para iniciar"},
        {italian.TapToStart(), "Toccare per iniziare"},
        {russian.GetThreeKey(), "ЕЩЕ +3"},
        {russian.FreeGift(), "ПОДАРОК"},
        {german.GetThreeKey(), "ERHALTE +3"},
        {french.GetThreeKey(), "OBTENEZ +3"},
        {french.WantToExitQ(), "VOULEZ-VOUS QUITTER\u00A0?"},
        {french.RestartQ(), "RECOMMENCER\u00A0?"},
        {french.ThanksForInstalling(), "Merci d'avoir installé le jeu\u00A0!"},
        {italian.GetThreeKey(), "OTTIENI +3"},
        {portuguese.GetThreeKey(), "OBTENHA +3"},
        {chinese.GetThreeKey(), "获取+3"},
        {chinese.Day(), "第天"},
        {chinese.Fonts(), "Default"},
        {chinese.LoveThisGameQ(), "喜欢我们的游戏吗？给个评分吧！"},
        {chinese.FreeGift(), "免费礼物"},
        {chinese.TapToStart(), "TAP TO START"},
        {japanese.GetThreeKey(), "+3 ゲット"},
        {japanese.LoveThisGameQ(), "ゲームは気に入りましたか？\nよかったら評価をお願いします"},
        {japanese.TapToStart(), "TAP TO START"},
        {korean.GetThreeKey(), "3 키를 획득하세요"},
        {korean.TapToStart(), "TAP TO START"},
        {thai.GetThreeKey(), "รับ +3"},
        {thai.TapToStart(), "TAP ที่จะเริ่มต้น"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.actual, row.expected);

    const std::pair<const ILocalizedUI*, const char*> days[] = {
        {&russian, "ДЕНЬ"}, {&spanish, "DÍA"}, {&german, "TAG"},  {&french, "JOUR"}, {&italian, "GIORNO"},
        {&portuguese, "DIA"}, {&japanese, "日"}, {&korean, "일"}, {&thai, "วัน"},
    };
    for (const auto& [table, day] : days) EXPECT_EQ(table->Day(), day);
}

TEST(UiTables, ConsentTextsFollowTheirLanguageRules) {
    for (const auto language : kLanguages) {
        const std::string name(language);
        // Lives until the end of the pass, so the factory resolves this language and the next pass
        // starts without it.
        LanguageOverride use(name);
        const ILocalizedUI& table = LunavexL10NFactory::Create();
        const std::string& terms = table.AcceptTerms();
        EXPECT_NE(terms.find("<#0059FF><link=\"id_1\">"), std::string::npos) << name;
        // In these three languages the sentence continues after the link; in the others the link's
        // closing tags end the text.
        const bool goesOn = name == "German" || name == "Japanese" || name == "Korean";
        const std::string closing = "</link></color>";
        const bool endsWithLink = terms.size() >= closing.size() && terms.ends_with(closing);
        // Exactly one of the two must hold. For German goesOn is true, so a text ending with the
        // link fails.
        EXPECT_NE(endsWithLink, goesOn) << name;
        EXPECT_NE(terms.find("16"), std::string::npos) << name;
        const char* company = name == "Chinese" ? "Palvoro LTD" : "CORVALEN LTD";
        EXPECT_NE(table.GDPR_1().find(company), std::string::npos) << name;
        EXPECT_NE(table.GDPR_2().find(company), std::string::npos) << name;
        if (name == "French") {
            EXPECT_NE(table.GDPR_2().find("16\u00A0ans"), std::string::npos);
            EXPECT_NE(terms.find("16\u00A0ans"), std::string::npos);
            EXPECT_NE(table.LoveThisGameQ().find("\u00A0?"), std::string::npos);
        }
        // The other languages have a space after the line break. The Japanese text breaks without
        // one and the Chinese text is a single line.
        if (name != "Japanese" && name != "Chinese") {
            EXPECT_NE(table.LoveThisGameQ().find("\n "), std::string::npos) << name;
        }
    }
}

// Matching is exact and case-sensitive, so "english" finds no table. Numbers given as text are
// accepted as well: "7" leads to Chinese and "10" to Thai.
TEST(LanguageChoice, TagListsPickTheFirstListHoldingTheExactName) {
    const struct {
        const char* name;
        std::optional<TableLanguage> table;
    } cases[] = {
        {"English", TableLanguage::English},       {"Russian", TableLanguage::Russian},
        {"German", TableLanguage::German},         {"Thai", TableLanguage::Thai},
        {"Chinese", TableLanguage::Chinese},       {"ChineseSimplified", TableLanguage::Chinese},
        {"ChineseTraditional", TableLanguage::Chinese}, {"zh-TW", TableLanguage::Chinese},
        {"pt-PT", TableLanguage::Portuguese},      {"en", TableLanguage::English},
        {"0", TableLanguage::English},             {"7", TableLanguage::Chinese},
        {"10", TableLanguage::Thai},               {"english", std::nullopt},
        {"Dutch", std::nullopt},                   {"Unknown", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(LocalizationUtility::TableFor(c.name), c.table) << c.name;
}

// The region decides between the two Chinese names, and a full language name passes through
// unchanged. Dutch is recognised here although no table exists for it.
TEST(LanguageChoice, LocalesAndTheLangOptionReachTheTables) {
    const struct {
        const char* lang;
        const char* name;
    } cases[] = {{"de_DE.UTF-8", "German"}, {"zh_TW", "ChineseTraditional"}, {"zh_CN.UTF-8", "ChineseSimplified"},
                 {"th", "Thai"},            {"nl_NL", "Dutch"},               {"Korean", "Korean"}};
    for (const auto& c : cases) {
        LanguageOverride use(c.lang);
        EXPECT_EQ(LocalizationUtility::GetLanguageFromSystemLanguage(), c.name) << c.lang;
    }
}

TEST(LunavexL10NFactory, CachesPerNameAndSharesOneFallback) {
    {
        LanguageOverride use("English");
        EXPECT_EQ(&LunavexL10NFactory::Create(), &LunavexL10NFactory::Create());
    }
    {
        LanguageOverride use("ChineseSimplified");
        const ILocalizedUI& simplified = LunavexL10NFactory::Create();
        // Changes the override inside the same scope; the guard still clears it at the end.
        engine::SetLanguageOverride("ChineseTraditional");
        const ILocalizedUI& traditional = LunavexL10NFactory::Create();
        // The cache goes by language name, not by table type, so two names give two ChineseL10N
        // objects. The first reference must stay valid while the second entry is added.
        EXPECT_NE(&simplified, &traditional);
        EXPECT_NE(dynamic_cast<const ChineseL10N*>(&simplified), nullptr);
        EXPECT_NE(dynamic_cast<const ChineseL10N*>(&traditional), nullptr);
        EXPECT_EQ(traditional.Fonts(), "Default");
        EXPECT_TRUE(LunavexL10NFactory::Cached().contains("ChineseSimplified"));
        EXPECT_TRUE(LunavexL10NFactory::Cached().contains("ChineseTraditional"));
    }
    {
        LanguageOverride use("nl_NL");
        // Earlier tests may have filled the cache, so only the change in size means anything.
        const std::size_t before = LunavexL10NFactory::Cached().size();
        const ILocalizedUI& dutch = LunavexL10NFactory::Create();
        EXPECT_NE(dynamic_cast<const EnglishL10N*>(&dutch), nullptr);
        EXPECT_EQ(dutch.GetThreeKey(), "GET +3");
        // The English fallback is kept outside the cache, so unsupported names do not make it
        // grow.
        EXPECT_EQ(LunavexL10NFactory::Cached().size(), before);
    }
}

}  // namespace
}  // namespace packages::localization
