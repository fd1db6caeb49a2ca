#pragma once
// The build manifest: which build this is, as the distribution tooling or the cloud build wrote it.
#include <string>

namespace packages::buildinfo {

struct BuildManifest {
    std::string buildNumber;
    std::string cloudBuildTargetName;
};

// A manifest read from the JSON resource.
struct CloudManifest : BuildManifest {};

// What a build made by the distribution tooling reports.
struct LocalManifest : BuildManifest {
    LocalManifest() : BuildManifest{"0", "ios-distribution"} {}
};

class BuildManifestExtensions {
public:
    static bool IsDistributionBuild(const BuildManifest& manifest) {
        return IsDistributionBuildForIOS(manifest) || IsDistributionBuildForAndroid(manifest);
    }
    static bool IsDistributionBuildForIOS(const BuildManifest& manifest) {
        return manifest.cloudBuildTargetName == "ios-distribution";
    }
    static bool IsDistributionBuildForAndroid(const BuildManifest& manifest) {
        return manifest.cloudBuildTargetName == "android-distribution";
    }
};

}  // namespace packages::buildinfo
