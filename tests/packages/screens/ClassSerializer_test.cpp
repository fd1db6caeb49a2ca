/*
 * Checks that saved classes survive the trip to disk and back, and that unusable files read as
 * absent. Two sample types convert to and from an NRBF object graph through free ToNrbf and
 * FromNrbf overloads; the serializer writes that graph to a .dat file and later hands the decoded
 * graph back for conversion. A failure in decoding or in conversion ends as nullopt plus a logged
 * error, while a missing file gives nullopt without one. The fixture points the data folder at a
 * temporary directory before a test body runs, so paths must be resolved when a call is made.
 */
#include "packages/screens/ClassSerializer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/NrbfWriter.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace saved {

namespace nrbf = engine::nrbf;
// Passed as the library of every class object built below. The readers here look at class and
// field names and do not compare it.
constexpr const char* kLibrary = "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

struct Mission {
    std::int32_t type = 0;
    std::int32_t progress = 0;
    bool rewarded = false;
};

struct MissionsContainer {
    std::string day;
    std::vector<Mission> missions;
};

// Builds the graph from the inside out: one class object per mission, collected in an object
// array, then a root that refers to the array. The class name and the field names are the contract
// with FromNrbf, so a rename has to be made in both. An empty mission list still writes an array,
// which the reader requires.
nrbf::Value ToNrbf(const MissionsContainer& container) {
    auto items = std::make_shared<nrbf::ObjectArray>();
    for (const Mission& mission : container.missions) {
        auto object = nrbf::ClassObject::Make("Game.Mission", kLibrary);
        object->Add("type", nrbf::Value(mission.type))
            .Add("progress", nrbf::Value(mission.progress))
            .Add("rewarded", nrbf::Value(mission.rewarded));
        items->items.emplace_back(object);
    }
    auto root = nrbf::ClassObject::Make("Game.MissionsForDayContainer", kLibrary);
    root->Add("day", nrbf::Value(container.day)).Add("missions", nrbf::Value(items));
    return nrbf::Value(root);
}

// Returns false as soon as a field is absent or of another kind. The container is filled along the
// way and missions are appended, so pass in a fresh one and use it after a true result.
bool FromNrbf(const nrbf::Value& value, MissionsContainer& container) {
    const nrbf::ClassObject* root = value.AsClass();
    // The name check is what turns away a well-formed graph of another class, such as Settings.
    if (!root || root->name != "Game.MissionsForDayContainer") return false;
    const std::optional<std::string_view> day = root->At("day").Text();
    const nrbf::ObjectArray* missions = root->At("missions").AsObjectArray();
    if (!day || !missions) return false;
    // The text is a view, so it is copied into the container's own string here.
    container.day = *day;
    for (const nrbf::Value& item : missions->items) {
        const nrbf::ClassObject* object = item.AsClass();
        if (!object) return false;
        const auto type = object->Get<std::int32_t>("type");
        const auto progress = object->Get<std::int32_t>("progress");
        const auto rewarded = object->Get<bool>("rewarded");
        if (!type || !progress || !rewarded) return false;
        // Brace order follows the declaration order of Mission: type, progress, rewarded.
        container.missions.push_back({*type, *progress, *rewarded});
    }
    return true;
}

// Both operators sit in the namespace of their types so that argument-dependent lookup finds them
// from inside std::vector, std::optional and the gtest macros.
bool operator==(const Mission& a, const Mission& b) {
    return a.type == b.type && a.progress == b.progress && a.rewarded == b.rewarded;
}
bool operator==(const MissionsContainer& a, const MissionsContainer& b) {
    return a.day == b.day && a.missions == b.missions;
}

// Another saved type, to read a file as the wrong one.
struct Settings {
    std::int32_t volume = 0;
};
nrbf::Value ToNrbf(const Settings& settings) {
    auto root = nrbf::ClassObject::Make("Game.Settings", kLibrary);
    root->Add("volume", nrbf::Value(settings.volume));
    return nrbf::Value(root);
}
// Accepts any class object with a 32-bit integer "volume", whatever its class name. A value that
// is not a class object takes the nullopt branch and fails in the same way as a missing field.
bool FromNrbf(const nrbf::Value& value, Settings& settings) {
    const nrbf::ClassObject* root = value.AsClass();
    const auto volume = root ? root->Get<std::int32_t>("volume") : std::nullopt;
    if (!volume) return false;
    settings.volume = *volume;
    return true;
}

}  // namespace saved

namespace {

using packages::runtime::serializer::ClassSerializer;
using saved::Mission;
using saved::MissionsContainer;

class ClassSerializerTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the folder exists by now, and the serializer was
    // built before the override took effect. The destructor body clears the override before the
    // folder member is destroyed.
    ClassSerializerTest() { engine::DataFolder::SetOverride(folder.path()); }
    ~ClassSerializerTest() override { engine::DataFolder::ClearOverride(); }

    std::filesystem::path SaveFolder() const { return folder / "SavedData"; }
    std::filesystem::path SaveFile() const { return SaveFolder() / "MissionsForDayContainer.dat"; }

    storage_test::TempFolder folder;
    storage_test::ErrorLog log;
    ClassSerializer serializer{"MissionsForDayContainer", std::string(ClassSerializer::BaseFolderName)};
    // Covers zero and non-zero progress and both values of the flag, so a field that is dropped or
    // swapped shows up in the comparison.
    const MissionsContainer day{"2024-05-01", {{1, 3, false}, {4, 10, true}, {7, 0, false}}};
};

TEST_F(ClassSerializerTest, PathIsFolderThenNameWithTheExtension) {
    EXPECT_EQ(serializer.GetCurrentPath(""), folder.path().string() + "/SavedData/MissionsForDayContainer.dat");
    EXPECT_EQ(serializer.GetCurrentPath("Other"), folder.path().string() + "/SavedData/Other.dat");
    EXPECT_TRUE(std::filesystem::is_directory(SaveFolder())) << "the folder is created on demand";

    ClassSerializer custom("File", "Custom");
    EXPECT_EQ(custom.GetCurrentPath(), folder.path().string() + "/Custom/File.dat") << "FolderName is used, not the base";
}

// Absence is a normal state: reading, testing for and deleting a missing file leave the error log
// empty, and the read does not leave a file behind. Compare the damaged files below, which must
// log.
TEST_F(ClassSerializerTest, AMissingFileReadsAsAbsentAndIsNotCreated) {
    EXPECT_FALSE(serializer.ExistsSerializationFile(""));
    EXPECT_EQ(serializer.GetDeserializingClass<MissionsContainer>(""), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_TRUE(log.errors().empty());
    serializer.DeleteFile("");  // deleting what is not there is fine
    EXPECT_TRUE(log.errors().empty());
}

// An empty name, no argument and the serializer's own file name lead to the same file. A second
// name gets a file of its own, and writing it leaves the first one unchanged.
TEST_F(ClassSerializerTest, RoundTripsAndTheEmptyNameMeansFileName) {
    ASSERT_TRUE(serializer.SerializingClass(day, ""));
    EXPECT_TRUE(std::filesystem::is_regular_file(SaveFile()));
    EXPECT_TRUE(serializer.ExistsSerializationFile("MissionsForDayContainer"));
    EXPECT_EQ(serializer.GetDeserializingClass<MissionsContainer>("MissionsForDayContainer"), day);
    EXPECT_EQ(serializer.GetDeserializingClass<MissionsContainer>(""), day);
    EXPECT_EQ(serializer.GetDeserializingClass<MissionsContainer>("Other"), std::nullopt);

    const MissionsContainer other{"2024-05-02", {{2, 1, false}}};
    ASSERT_TRUE(serializer.SerializingClass(other, "Other"));
    EXPECT_EQ(serializer.GetDeserializingClass<MissionsContainer>("Other"), other);
    EXPECT_EQ(serializer.GetDeserializingClass<MissionsContainer>(), day);
}

TEST_F(ClassSerializerTest, ASmallerGraphReplacesALargerOne) {
    MissionsContainer large = day;
    // resize keeps the three missions already there and adds 47 copies to reach 50.
    large.missions.resize(50, Mission{9, 9, true});
    ASSERT_TRUE(serializer.SerializingClass(large, ""));
    const auto largeSize = std::filesystem::file_size(SaveFile());
    const MissionsContainer small{"d", {}};
    ASSERT_TRUE(serializer.SerializingClass(small, ""));
    // The size is checked because bytes left over from the larger graph could sit behind the new
    // end without disturbing a read.
    EXPECT_LT(std::filesystem::file_size(SaveFile()), largeSize);
    EXPECT_EQ(serializer.GetDeserializingClass<MissionsContainer>(""), small);
}

TEST_F(ClassSerializerTest, DeleteFileRemovesIt) {
    ASSERT_TRUE(serializer.SerializingClass(day, ""));
    serializer.DeleteFile("");
    EXPECT_FALSE(serializer.ExistsSerializationFile(""));
    EXPECT_EQ(serializer.GetDeserializingClass<MissionsContainer>(""), std::nullopt);
}

// One way to spoil a save. The function receives the bytes of a valid file and returns what to
// write in its place; a plain function pointer is enough because the lambdas capture nothing.
struct Damage {
    const char* name;
    std::string (*contents)(const std::string& valid);
};

class DamagedSaveFile : public ClassSerializerTest, public ::testing::WithParamInterface<Damage> {};

// Starts from a file the serializer wrote itself, so the cut cases stay in step with the format.
// The replacement stream is a temporary, closed at the end of its statement, so the bytes are on
// file before the read.
TEST_P(DamagedSaveFile, ReadsAsAbsentWithAnError) {
    ASSERT_TRUE(serializer.SerializingClass(day, ""));
    const std::optional<engine::Bytes> bytes = engine::ReadWholeFile(SaveFile());
    ASSERT_TRUE(bytes);
    const std::string valid(bytes->begin(), bytes->end());
    { std::ofstream(SaveFile(), std::ios::binary | std::ios::trunc) << GetParam().contents(valid); }

    EXPECT_EQ(serializer.GetDeserializingClass<MissionsContainer>(""), std::nullopt);
    EXPECT_TRUE(log.Contains("damaged")) << "no error logged";
}

// The last row drops a single byte, the closing record, from an otherwise complete graph; a reader
// that stopped once it had its objects would wrongly accept it. The final lambda turns the row
// name into the test name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSaveFile,
    ::testing::Values(Damage{"Empty", [](const std::string&) { return std::string(); }},
                      Damage{"Text", [](const std::string&) { return std::string("{\"day\": 1}"); }},
                      Damage{"CutInHalf", [](const std::string& valid) { return valid.substr(0, valid.size() / 2); }},
                      Damage{"WithoutEndRecord",
                             [](const std::string& valid) { return valid.substr(0, valid.size() - 1); }}),
    [](const auto& row) { return std::string(row.param.name); });

// The file decodes well here and fails at the class name check in FromNrbf, hence a different
// message from the damaged cases. The last line shows that the failed read left the file intact
// for its proper type.
TEST_F(ClassSerializerTest, AFileOfAnotherTypeReadsAsAbsentWithAnError) {
    ASSERT_TRUE(serializer.SerializingClass(saved::Settings{5}, ""));
    EXPECT_EQ(serializer.GetDeserializingClass<MissionsContainer>(""), std::nullopt);
    EXPECT_TRUE(log.Contains("does not hold the expected type"));
    EXPECT_EQ(serializer.GetDeserializingClass<saved::Settings>("")->volume, 5);
}

// The hook kills the child at the point where the new content would be renamed over the old file,
// so the parent must still read the old day.
TEST_F(ClassSerializerTest, AWriterKilledMidWriteKeepsTheOldFile) {
    ASSERT_TRUE(serializer.SerializingClass(day, ""));
    const int status = storage_test::RunInChild([&] {
        engine::testing::SetBeforeRenameHook([](const std::filesystem::path&) { std::raise(SIGKILL); });
        (void)serializer.SerializingClass(MissionsContainer{"new", {}}, "");
    });
    // Without this check the test would not show that the hook ran, since a child that ended
    // normally was not interrupted.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(serializer.GetDeserializingClass<MissionsContainer>(""), day);
}

}  // namespace
