/*
 * Checks how remote values are read as types, how they replace defaults, and how a fetch ends when
 * its file is unusable. The data folder's settings.json names the values file, so both files are
 * written before FetchAndActivate is called. The callback arrives on a later step, and until then
 * the defaults stay in force. Afterwards each value's source tells whether it came from the file
 * or the defaults.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/app/TestHarness.h"
#include "engine/storage/Json.h"
#include "platform/clock/ServiceClock.h"
#include "platform/services/RemoteConfig.h"

namespace {
using platform::ConfigValue;
using platform::RemoteConfig;
using platform::ValueSource;

// The two readings are independent: "true" is 0 as a number, and 42 is not true as a flag.
// 4294967297 is 2^32 + 1, so a 32-bit reading would give 1. A fraction is cut off, and a number
// too large for 64 bits gives 0 rather than the nearest limit.
TEST(RemoteValues, TextReadAsNumberAndFlag) {
    struct Case {
        const char* text;
        std::int64_t asLong;
        bool asBool;
    };
    const Case cases[] = {
        {"42", 42, false},  {"-7", -7, false},        {"4294967297", 4294967297LL, false},
        {"1.9", 1, false},  {"1", 1, true},           {"true", 0, true},
        {"TRUE", 0, true},  {"yes", 0, true},         {"false", 0, false},
        {"", 0, false},     {"abc", 0, false},        {"99999999999999999999", 0, false},
    };
    for (const auto& c : cases) {
        const ConfigValue value(c.text, ValueSource::Remote);
        EXPECT_EQ(value.LongValue(), c.asLong) << c.text;
        EXPECT_EQ(value.BooleanValue(), c.asBool) << c.text;
    }
}

TEST(RemoteValues, DefaultsThenActivatedValuesFromTheFileNamedBySetting) {
    engine::testkit::Harness harness;
    auto& config = RemoteConfig::DefaultInstance();
    EXPECT_EQ(config.GetValue("a").Source(), ValueSource::Static);
    config.SetDefaults({{"a", std::int32_t{1}}, {"b", 0.36f}, {"c", true}, {"d", std::string("text")}});
    // The float has to be printed as a float: widened to double, 0.36f would read 0.3600000143.
    EXPECT_EQ(config.GetValue("b").StringValue(), "0.36");
    EXPECT_EQ(config.GetValue("c").StringValue(), "true");
    EXPECT_EQ(config.GetValue("a").Source(), ValueSource::Default);

    const auto file = harness.DataFolder() / "values.json";
    engine::WriteJsonFile(file, {{"a", 5}, {"e", 2.5}, {"c", false}});
    engine::WriteJsonFile(harness.DataFolder() / "settings.json", {{"remoteValuesFile", file.string()}});
    int completions = 0;
    bool result = false;
    config.FetchAndActivate([&](bool ok) {
        ++completions;
        result = ok;
    });
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(config.GetValue("a").StringValue(), "1");  // not yet activated
    // Stops as soon as the callback has run, or after 600 steps, so a fetch that never ends fails
    // the checks below instead of hanging.
    harness.RunUntil([&] { return completions > 0; }, 600);
    EXPECT_TRUE(result);
    EXPECT_EQ(config.GetValue("a").StringValue(), "5");
    EXPECT_EQ(config.GetValue("a").Source(), ValueSource::Remote);
    EXPECT_EQ(config.GetValue("c").BooleanValue(), false);
    EXPECT_EQ(config.GetValue("d").StringValue(), "text");
    // The keys are the sorted union of both sources: e exists only in the file, b and d only as
    // defaults.
    EXPECT_EQ(config.Keys(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

// One way to spoil the values file. The lambdas below capture nothing, which lets them convert to
// this plain function pointer.
struct BadRemoteFile {
    const char* name;
    void (*make)(const std::filesystem::path& path);
};
// Without this GoogleTest would print the row as raw bytes, pointers included. It has to share the
// row's namespace to be found.
void PrintTo(const BadRemoteFile& row, std::ostream* out) { *out << row.name; }

class RemoteValuesFile : public ::testing::TestWithParam<BadRemoteFile> {};

// Whatever stands where the values file should be, the fetch completes, fails and keeps the defaults.
TEST_P(RemoteValuesFile, ThatCannotBeUsedEndsTheFetchAsAFailure) {
    engine::testkit::Harness harness;
    auto& config = RemoteConfig::DefaultInstance();
    config.SetDefaults({{"a", std::int32_t{1}}});
    const auto file = harness.DataFolder() / "values.json";
    GetParam().make(file);
    engine::WriteJsonFile(harness.DataFolder() / "settings.json", {{"remoteValuesFile", file.string()}});
    // Starts empty so that a callback reporting false can be told from one that never came.
    std::optional<bool> result;
    config.FetchAndActivate([&](bool ok) { result = ok; });
    harness.RunUntil([&] { return result.has_value(); }, 600);
    ASSERT_TRUE(result.has_value()) << "the fetch never completed";
    EXPECT_FALSE(*result);
    EXPECT_EQ(config.GetValue("a").StringValue(), "1");
    EXPECT_EQ(config.GetValue("a").Source(), ValueSource::Default);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RemoteValuesFile,
    ::testing::Values(
        BadRemoteFile{"Folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        BadRemoteFile{"NestedValue",
                      [](const std::filesystem::path& p) {
                          // The brackets balance, so this is well-formed JSON 60000 arrays deep
                          // and a syntax error cannot explain the failure.
                          std::ofstream(p) << R"({"a": )" << std::string(60000, '[') << std::string(60000, ']') << "}";
                      }},
        BadRemoteFile{"NotJson", [](const std::filesystem::path& p) { std::ofstream(p) << "a = 5"; }}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
