/*
 * Checks that JSON text and files come back as a value or as nullopt, without an exception for bad
 * input. The cases cover damaged text, number formats under other locales, invalid UTF-8 and
 * nesting beyond the limit. The file tests also look for the file's name in the error log.
 */
#include "engine/storage/Json.h"

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>

#include "tests/engine/storage/StorageTestSupport.h"

namespace {

TEST(Json, BadTextReadsAsEmptyWithoutThrowing) {
    // The cases cover empty and cut-off text, a missing value, half a literal, text after the end,
    // and the byte 0xff, which never occurs in UTF-8.
    for (const char* text : {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1} trailing", "\"\xff\""}) {
        EXPECT_EQ(engine::ParseJson(text), std::nullopt) << text;
    }
    const auto value = engine::ParseJson(R"({"level": 3, "name": "Zoë", "ratio": 0.25})");
    ASSERT_TRUE(value);
    EXPECT_EQ((*value)["level"], 3);
    EXPECT_EQ((*value)["name"], "Zoë");
}

TEST(Json, NumbersIgnoreTheProcessLocale) {
    // Copied into a string, because a later setlocale call may overwrite the text it points to.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    bool commaLocale = false;
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        // The call returns null for a locale that is not installed. The first one that works stays
        // in force for the parse and the dump.
        if (std::setlocale(LC_NUMERIC, name)) {
            commaLocale = true;
            break;
        }
    }
    const auto value = engine::ParseJson(R"({"ratio": 0.25, "big": 1.5e3})");
    const std::string text = engine::DumpJson(engine::Json{{"ratio", 0.25}});
    // Restored before the first assertion, so a failure cannot leave the locale changed for later
    // tests.
    std::setlocale(LC_NUMERIC, previous.c_str());
    ASSERT_TRUE(value);
    EXPECT_EQ((*value)["ratio"].get<double>(), 0.25);
    EXPECT_EQ((*value)["big"].get<double>(), 1500.0);
    EXPECT_EQ(text, R"({"ratio":0.25})");
    // The checks above have already run. The skip only reports that no comma locale took part.
    if (!commaLocale) GTEST_SKIP() << "no comma-decimal locale installed; checked under the C locale only";
}

TEST(Json, DumpingInvalidUtf8DoesNotThrow) {
    const engine::Json value = std::string("bad \xff byte");
    // The three bytes EF BF BD are U+FFFD, the replacement character, in UTF-8. It stands in for
    // the invalid byte.
    EXPECT_EQ(engine::DumpJson(value), "\"bad \xEF\xBF\xBD byte\"");
}

TEST(Json, FilesRoundTripAndDamagedFilesReadAsEmpty) {
    storage_test::TempFolder folder;
    storage_test::ErrorLog log;
    const engine::Json value = {{"missions", {1, 2, 3}}, {"day", "2024-05-01"}};
    ASSERT_TRUE(engine::WriteJsonFile(folder / "a.json", value));
    EXPECT_EQ(engine::ReadJsonFile(folder / "a.json"), value);

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before it is read.
    std::ofstream(folder / "bad.json") << "{\"missions\": [1, 2";
    EXPECT_EQ(engine::ReadJsonFile(folder / "bad.json"), std::nullopt);
    EXPECT_TRUE(log.Contains("bad.json"));
    EXPECT_EQ(engine::ReadJsonFile(folder / "absent.json"), std::nullopt);
}

TEST(Json, NestingPastTheLimitIsRefusedBeforeParsing) {
    // A depth of 3 with square brackets gives [[[]]].
    const auto nested = [](std::size_t depth, char open, char close) {
        return std::string(depth, open) + std::string(depth, close);
    };
    std::string why;
    EXPECT_TRUE(engine::ParseJson(nested(engine::kMaxJsonDepth, '[', ']'), &why)) << why;
    EXPECT_FALSE(engine::ParseJson(nested(engine::kMaxJsonDepth + 1, '[', ']'), &why));
    EXPECT_NE(why.find("nested deeper"), std::string::npos) << why;
    // Mixed objects and arrays count alike; 60,000 levels must not reach the recursive parts at all.
    std::string deep;
    // Each round opens an object and an array, so the nesting grows by two levels a round, and
    // nothing is closed.
    for (int i = 0; i < 60000; ++i) deep += R"({"a":[)";
    EXPECT_FALSE(engine::ParseJson(deep));
    // Brackets in strings, escaped quotes included, are not nesting.
    const std::string text = R"({"s": "\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})";
    const auto parsed = engine::ParseJson(text, &why);
    ASSERT_TRUE(parsed) << why;
    EXPECT_TRUE((*parsed)["s"].get<std::string>().starts_with("\"[[["));

    storage_test::TempFolder folder;
    storage_test::ErrorLog log;
    // Braces directly inside braces are not valid JSON, so the expected message shows that depth
    // is judged before syntax.
    std::ofstream(folder / "deep.json") << nested(100000, '{', '}');
    EXPECT_EQ(engine::ReadJsonFile(folder / "deep.json"), std::nullopt);
    EXPECT_TRUE(log.Contains("deep.json is refused: nested deeper than"));
}

}  // namespace
