/*
 * Checks the translated game texts from three sides: the language files as read key by key, the
 * table classes built directly, and the factory that picks a table from the device language. The
 * first test reads through ReadTextTable and never touches the factory. The table tests build
 * their tables by name, so they do not depend on the language in force. The factory test does: it
 * sets an override in a scope of its own for each case, and the end of that scope withdraws it
 * before the next case begins.
 */
#include "engine/ui/SystemLanguage.h"
#include "game/l10n/GameL10NTables.h"
#include "game/l10n/LunavexGameL10NFactory.h"
#include "packages/localization/LunavexL10NFactory.h"
#include "packages/localization/TextTableFile.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace game::l10n {
namespace {

// The reset sits in the destructor, so the override is also withdrawn when a block is left early
// and cannot leak into later tests.
class LanguageOverride {
public:
    explicit LanguageOverride(std::string name) { engine::SetLanguageOverride(std::move(name)); }
    ~LanguageOverride() { engine::SetLanguageOverride({}); }
};

// These are the names ReadTextTable takes, not system language names: the factory test asks for
// "ChineseTraditional", while the table here is plain "Chinese".
constexpr std::array<std::string_view, 11> kLanguages{"English", "Russian", "Spanish", "German",
                                                      "French",  "Italian", "Portuguese", "Chinese",
                                                      "Japanese", "Korean", "Thai"};

TEST(GameTextFiles, EveryLanguageHasEveryGameKeyOnceAndNonEmpty) {
    for (const auto language : kLanguages) {
        // The result's texts are indexed by position in the key list passed in, so texts[k]
        // belongs to kGameKeyNames[k].
        const auto read = packages::localization::ReadTextTable(language, kGameKeyNames);
        for (const auto& problem : read.problems) {
            ADD_FAILURE() << language << " line " << problem.line << ": " << problem.message;
        }
        for (std::size_t k = 0; k < kGameKeyNames.size(); ++k) {
            EXPECT_FALSE(read.texts[k].empty()) << language << " " << kGameKeyNames[k];
        }
    }
}

TEST(GameTables, FixedRowsAreByteExact) {
    const struct {
        // An owning string, because each table in the rows is a temporary that is gone before the
        // loop below reads the row.
        std::string actual;
        std::string expected;
    } rows[] = {
        {EnglishGameL10N().Win100crystall(), "WIN 100,000 CRYSTALS"},
        {EnglishGameL10N().VipLevel(), "BONUS LEVEL"},
        {EnglishGameL10N().HoldToGrowReleaseToFall(), "TAP & HOLD TO GROW, RELEASE TO FALL"},
        {ChineseGameL10N().Win100crystall(), "赢得 100,000 枚水晶"},
        {SpanishGameL10N().Win100crystall(), "GANA 100.000 CRISTALES"},
        {RussianGameL10N().Win100crystall(), "ВЫИГРАЙ 100 000 КРИСТАЛЛОВ"},
        {GermanGameL10N().StabPlatfom(), "Steche die Plattform"},
        {GermanGameL10N().Reset(), "RESET"},
        {JapaneseGameL10N().Reset(), "RESET"},
        {ThaiGameL10N().Exit(), "EXIT"},
        {RussianGameL10N().Dj(), "ДИДЖЕЙ"},
        {ThaiGameL10N().Dj(), "ดีเจ"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.actual, row.expected);

    // Digit grouping of 100,000 by language.
    const struct {
        std::string text;
        const char* group;
    } groups[] = {
        {JapaneseGameL10N().Win100crystall(), "100,000"}, {KoreanGameL10N().Win100crystall(), "100,000"},
        {ThaiGameL10N().Win100crystall(), "100,000"},     {GermanGameL10N().Win100crystall(), "100.000"},
        {ItalianGameL10N().Win100crystall(), "100.000"},  {PortugueseGameL10N().Win100crystall(), "100.000"},
        {FrenchGameL10N().Win100crystall(), "100 000"},
    };
    // Only the digit group is looked for, so a translator may reword the sentence around it
    // without breaking this check.
    for (const auto& g : groups) EXPECT_NE(g.text.find(g.group), std::string::npos) << g.text;

    // Every table but Russian and Thai keeps "DJ".
    for (const auto& dj : {EnglishGameL10N().Dj(), SpanishGameL10N().Dj(), ChineseGameL10N().Dj(),
                           KoreanGameL10N().Dj(), FrenchGameL10N().Dj()}) {
        EXPECT_EQ(dj, "DJ");
    }
}

TEST(GameTables, InheritTheScreenTextsOfTheirLanguage) {
    const KoreanGameL10N game;
    const packages::localization::KoreanL10N ui;
    EXPECT_EQ(game.GetThreeKey(), ui.GetThreeKey());
    EXPECT_EQ(game.AcceptTerms(), ui.AcceptTerms());
    EXPECT_EQ(ChineseGameL10N().Fonts(), "Default");
}

TEST(LunavexGameL10NFactory, HasItsOwnCacheAndTellsTheChineseTable) {
    {
        LanguageOverride use("Korean");
        const ILocalizedGame& first = LunavexGameL10NFactory::Create();
        // Addresses are compared, not contents: a second Create() must hand back the same table.
        EXPECT_EQ(&first, &LunavexGameL10NFactory::Create());
        EXPECT_NE(dynamic_cast<const KoreanGameL10N*>(&first), nullptr);
        const auto& ui = packages::localization::LunavexL10NFactory::Create();
        // The two references have different static types, so both go to const void* to show that
        // the factories hold separate objects even for one language.
        EXPECT_NE(static_cast<const void*>(&ui), static_cast<const void*>(&first));
        EXPECT_EQ(ui.Claim(), first.Claim());
        EXPECT_FALSE(LunavexGameL10NFactory::IsChinese(first));
    }
    {
        LanguageOverride use("ChineseTraditional");
        const ILocalizedGame& table = LunavexGameL10NFactory::Create();
        EXPECT_NE(dynamic_cast<const ChineseGameL10N*>(&table), nullptr);
        EXPECT_NE(dynamic_cast<const packages::localization::ChineseL10N*>(&table), nullptr);
        EXPECT_TRUE(LunavexGameL10NFactory::IsChinese(table));
        EXPECT_EQ(table.Fonts(), "Default");
    }
    {
        LanguageOverride use("Dutch");
        // Taken before Create(), so the last check can show that asking for a language without a
        // table added no cache entry.
        const std::size_t before = LunavexGameL10NFactory::Cached().size();
        const ILocalizedGame& table = LunavexGameL10NFactory::Create();
        EXPECT_NE(dynamic_cast<const EnglishGameL10N*>(&table), nullptr);
        EXPECT_FALSE(LunavexGameL10NFactory::IsChinese(table));
        EXPECT_EQ(table.VipLevel(), "BONUS LEVEL");
        EXPECT_EQ(LunavexGameL10NFactory::Cached().size(), before);
    }
}

}  // namespace
}  // namespace game::l10n
