#pragma once
// Finds the build manifest: the variable FASTLANE_DISTRIBUTION set to "true", else the resource
// "build_manifest.json" beside the executable or in the assets folder. Nothing is cached.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "packages/build-info/BuildManifest.h"

namespace packages::buildinfo {

class BuildManifestProvider {
public:
    static constexpr std::string_view kResourceName = "build_manifest.json";

    // False, with an empty manifest, when there is none or its text is empty or not a manifest.
    static bool TryGetManifest(BuildManifest& manifest);
    // A manifest was found and names a distribution target; every other build is a development build.
    static bool IsDistributionBuild();

    // Where the resource is looked for, in order: beside the executable, then the assets folder
    // (engine::TextResources::Root).
    static std::vector<std::filesystem::path> ResourceLocations();

    // Parses a manifest text; only "buildNumber" and "cloudBuildTargetName" are read.
    static std::optional<CloudManifest> Parse(std::string_view text);

    // Tests point the resource at a file of their own; an empty path restores the usual places.
    static void SetResourceOverride(const std::filesystem::path& path);
};

}  // namespace packages::buildinfo
