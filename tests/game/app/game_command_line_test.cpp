// The game's own options on top of the engine's command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/GameCommandLine.h"

namespace {

using game::app::ParseGameCommandLine;

// The start level sits between engine options on purpose: taking out the option and its value must
// leave what comes before and after it readable for the engine's parser.
TEST(GameCommandLine, TheStartLevelIsTakenOutAndTheRestGoesToTheEngine) {
    const auto parsed = ParseGameCommandLine(
        std::vector<std::string>{"--autoplay", "30", "--start-level", "61", "--headless", "--data-dir", "shard"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.options.startLevel, 61);
    EXPECT_EQ(parsed.options.engine.autoplay, 30);
    EXPECT_TRUE(parsed.options.engine.headless);
    EXPECT_EQ(parsed.options.engine.dataDir, "shard");

    const auto without = ParseGameCommandLine(std::vector<std::string>{"--autoplay", "2"});
    ASSERT_TRUE(without.ok());
    // Zero means that no start level was given. It cannot be mistaken for a request, since a typed
    // 0 is refused in the table of bad lines.
    EXPECT_EQ(without.options.startLevel, 0);
    EXPECT_FALSE(without.options.now);
}

TEST(GameCommandLine, NowSetsTheDeviceClocksLocalStart) {
    const auto parsed = ParseGameCommandLine(std::vector<std::string>{"--now", "2026-03-05T23:59:30", "--headless"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    // Stops the test here when no time was set, because the lines below dereference it.
    ASSERT_TRUE(parsed.options.now);
    EXPECT_EQ(parsed.options.now->day, 5);
    EXPECT_EQ(parsed.options.now->hour, 23);
    EXPECT_EQ(parsed.options.now->second, 30);
    EXPECT_TRUE(parsed.options.engine.headless);
}

// One command line that must be refused, with a piece of text its error has to contain. It is a
// part of the message, so the rest of the wording can change without breaking the row.
struct BadLine {
    std::vector<std::string> args;
    const char* mentions;
};

class GameCommandLineRejects : public ::testing::TestWithParam<BadLine> {};

// Both halves matter: the parse must fail, and it must fail for the expected reason. A line
// refused with some other message does not pass, and the message received is printed.
TEST_P(GameCommandLineRejects, WithAMessageNamingTheProblem) {
    const auto parsed = ParseGameCommandLine(GetParam().args);
    EXPECT_FALSE(parsed.ok());
    EXPECT_NE(parsed.error.find(GetParam().mentions), std::string::npos) << parsed.error;
}

// Number values must be whole and from 1 up, so 7x is refused and not read as 7. The row with
// --bogus has a valid start level first, which shows that the leftover options are still checked.
// The clash of the bot with 0 frames is tried in both orders, as it must not depend on which
// option is read first. February 30 has the right form but is no real day, so the form alone is
// not enough.
INSTANTIATE_TEST_SUITE_P(Lines, GameCommandLineRejects,
                         ::testing::Values(BadLine{{"--start-level"}, "--start-level needs a value"},
                                           BadLine{{"--start-level", "0"}, "'0'"},
                                           BadLine{{"--start-level", "-3"}, "'-3'"},
                                           BadLine{{"--start-level", "7x"}, "'7x'"},
                                           BadLine{{"--start-level", "5", "--bogus"}, "unknown option '--bogus'"},
                                           BadLine{{"--autoplay", "2", "--frames", "0"}, "conflict"},
                                           BadLine{{"--frames", "0", "--autoplay", "2"}, "conflict"},
                                           BadLine{{"--autoplay", "0"}, "from 1"},
                                           BadLine{{"--data-dir", ""}, "--data-dir needs a folder"},
                                           BadLine{{"--lang", ""}, "--lang needs a language code"},
                                           BadLine{{"--now"}, "--now needs a value"},
                                           BadLine{{"--now", "2026-02-30T10:00:00"}, "'2026-02-30T10:00:00'"},
                                           BadLine{{"--now", "tomorrow"}, "'tomorrow'"},
                                           BadLine{{"--open-shop"}, "--open-shop needs a value"},
                                           BadLine{{"--open-shop", "native2"}, "'native2'"}));

// The frame count after each name shows that the option takes exactly one value and leaves the
// next option alone.
TEST(GameCommandLine, OpenShopNamesTheShopScreenToOpen) {
    for (const char* value : {"native0", "native1", "storage"}) {
        const auto parsed = ParseGameCommandLine(std::vector<std::string>{"--open-shop", value, "--frames", "300"});
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        EXPECT_EQ(parsed.options.openShop, value);
        EXPECT_EQ(parsed.options.engine.frames, 300);
    }
    // An empty name means that no shop screen was asked for.
    EXPECT_TRUE(ParseGameCommandLine(std::vector<std::string>{"--headless"}).options.openShop.empty());
}

// The counterpart of the conflict rows: 300 frames with the bot are accepted, and so are 0 frames
// without it. Only the two together are refused.
TEST(GameCommandLine, AFrameLimitWithTheBotIsKeptWhenItPlaysSomething) {
    const auto parsed = ParseGameCommandLine(std::vector<std::string>{"--autoplay", "2", "--frames", "300"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.options.engine.frames, 300);
    EXPECT_TRUE(ParseGameCommandLine(std::vector<std::string>{"--frames", "0"}).ok()) << "without the bot 0 frames is asked for";
}

TEST(GameCommandLine, AnUnknownLanguageSaysWhichLanguageIsShownInstead) {
    struct Case {
        const char* code;
        const char* note;  // empty: one of the game's languages
    };
    // The first four show the accepted spellings: a bare code, a system locale with country and
    // encoding, a code with a region, and an English name. They need no note. The last two both
    // fall back to English but with different notes, one for a code that is no known language and
    // one for a real language without texts.
    const Case cases[] = {
        {"ru", ""}, {"th_TH.UTF-8", ""}, {"zh-TW", ""}, {"Korean", ""},
        {"xx", "--lang 'xx' is an unknown language: the game falls back to English"},
        {"pl", "--lang 'pl' is Polish, which the game has no texts for: the game falls back to English"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::app::LanguageFallbackNote(c.code), c.note) << c.code;
}

TEST(GameCommandLine, TheUsageTextNamesTheStartLevelAfterTheEngineOptions) {
    const std::string usage = game::app::GameUsage("zarvo");
    const auto ours = usage.find("--start-level K");
    // This has to hold before the positions are compared: npos is the largest value, so a missing
    // start level would otherwise count as coming last. A missing --autoplay needs no such guard,
    // as its npos makes the comparison fail.
    ASSERT_NE(ours, std::string::npos);
    EXPECT_LT(usage.find("--autoplay N"), ours);
}

}  // namespace
