/*
 * Checks how a build's target and number are looked up from the FASTLANE_DISTRIBUTION variable and
 * a JSON manifest, and how the target name then decides whether the build is a distribution one.
 * The fixture points the provider at a file in a temporary folder, and a test writes or removes
 * that file before it asks for the manifest. The variable and the override belong to the whole
 * process, so teardown resets both. The last test needs no fixture, as it looks at the default
 * locations without reading them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "engine/storage/AtomicFile.h"
#include "packages/build-info/BuildManifestProvider.h"

namespace {
using packages::buildinfo::BuildManifest;
using packages::buildinfo::BuildManifestExtensions;
using packages::buildinfo::BuildManifestProvider;

class BuildType : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        _folder = std::filesystem::temp_directory_path() / ("zarvo-manifest-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
        BuildManifestProvider::SetResourceOverride(_folder / "build_manifest.json");
    }
    void TearDown() override {
        BuildManifestProvider::SetResourceOverride({});
        unsetenv("FASTLANE_DISTRIBUTION");
        std::filesystem::remove_all(_folder);
    }
    // An absent value leaves no file, while an empty string leaves an empty one; the table has a
    // row for each. A failed ASSERT here ends this helper, not the test that called it.
    void WriteManifest(const std::optional<std::string>& text) const {
        const auto path = _folder / "build_manifest.json";
        // Removed first, or a row without a manifest would find the one from the row before.
        std::filesystem::remove(path);
        if (text) {
            ASSERT_TRUE(engine::WriteWholeFile(path, *text));
        }
    }

private:
    std::filesystem::path _folder;
};

TEST_F(BuildType, FromTheVariableAndTheManifest) {
    struct Case {
        const char* variable;                // null: unset
        std::optional<std::string> manifest;  // nullopt: no resource
        bool found;
        bool distribution;
        const char* target;
        const char* buildNumber;
    };
    // An exact "true" gives the iOS target and number "0" whatever the file says. "TRUE", "1" and
    // "false" leave the answer to the file. A field of the wrong JSON type reads as empty, but the
    // manifest still counts as found; a root that is not an object does not.
    const Case cases[] = {
        {"true", std::nullopt, true, true, "ios-distribution", "0"},
        {"true", R"({"buildNumber":"7","cloudBuildTargetName":"android-development"})", true, true, "ios-distribution", "0"},
        {"TRUE", std::nullopt, false, false, "", ""},
        {"1", std::nullopt, false, false, "", ""},
        {nullptr, std::nullopt, false, false, "", ""},
        {nullptr, std::string(), false, false, "", ""},
        {nullptr, R"({"buildNumber":"41","cloudBuildTargetName":"android-distribution"})", true, true, "android-distribution", "41"},
        {"false", R"({"buildNumber":"42","cloudBuildTargetName":"ios-distribution","extra":3})", true, true, "ios-distribution", "42"},
        {nullptr, R"({"buildNumber":"43","cloudBuildTargetName":"ios-development"})", true, false, "ios-development", "43"},
        {nullptr, R"({"buildNumber":"44","cloudBuildTargetName":"IOS-DISTRIBUTION"})", true, false, "IOS-DISTRIBUTION", "44"},
        {nullptr, R"({"buildNumber":"45"})", true, false, "", "45"},
        {nullptr, R"({"buildNumber":46,"cloudBuildTargetName":["ios-distribution"]})", true, false, "", ""},
        {nullptr, "not json", false, false, "", ""},
        {nullptr, "[1, 2]", false, false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variable ? c.variable : "(unset)") + " / " + c.manifest.value_or("(none)"));
        if (c.variable) setenv("FASTLANE_DISTRIBUTION", c.variable, 1);
        else unsetenv("FASTLANE_DISTRIBUTION");
        WriteManifest(c.manifest);

        // Filled beforehand so that the rows with nothing found also prove that a failed lookup
        // empties both fields.
        BuildManifest manifest{"stale", "stale"};
        const bool found = BuildManifestProvider::TryGetManifest(manifest);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(found && BuildManifestExtensions::IsDistributionBuild(manifest), c.distribution);
        EXPECT_EQ(manifest.cloudBuildTargetName, c.target);
        EXPECT_EQ(manifest.buildNumber, c.buildNumber);
    }
}

TEST_F(BuildType, EachCallReadsTheManifestAgain) {
    WriteManifest(R"({"cloudBuildTargetName":"ios-distribution"})");
    BuildManifest manifest;
    ASSERT_TRUE(BuildManifestProvider::TryGetManifest(manifest));
    EXPECT_TRUE(BuildManifestExtensions::IsDistributionBuildForIOS(manifest));
    EXPECT_FALSE(BuildManifestExtensions::IsDistributionBuildForAndroid(manifest));
    // The file goes away after a successful read, so a provider that kept its first answer would
    // fail the next check.
    WriteManifest(std::nullopt);
    EXPECT_FALSE(BuildManifestProvider::TryGetManifest(manifest));
}

TEST(BuildManifestLocations, BesideTheExecutableFirstThenTheAssets) {
    const auto locations = BuildManifestProvider::ResourceLocations();
    ASSERT_EQ(locations.size(), 2u);
    // The Linux link to the running program gives its real folder, whatever the working directory
    // is.
    EXPECT_EQ(locations[0], std::filesystem::read_symlink("/proc/self/exe").parent_path() / "build_manifest.json");
    EXPECT_EQ(locations[1].filename(), "build_manifest.json");
    EXPECT_EQ(locations[1].parent_path().filename(), "assets");
}

}  // namespace
