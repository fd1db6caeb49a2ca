/*
 * Works out which build is running from two sources, the environment first and a JSON file second.
 * TryGetManifest() asks LoadResource() for the text and Parse() for the fields;
 * IsDistributionBuild() judges the result by its target name. The one piece of shared state is the
 * override path, and each call searches again.
 */
#include "packages/build-info/BuildManifestProvider.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Json.h"

namespace packages::buildinfo {

namespace {

// Guards g_override, which ResourceLocations() may read while another thread sets it.
std::mutex g_overrideMutex;
std::filesystem::path g_override;

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    // This link exists on Linux; where it cannot be read the folder is empty and
    // ResourceLocations() leaves that place out.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}

// The text of the first resource that exists; nothing when none does.
std::optional<std::string> LoadResource() {
    for (const auto& path : BuildManifestProvider::ResourceLocations()) {
        // The first readable file ends the search even if it is empty, so an empty file beside the
        // executable hides one in the assets folder.
        if (auto bytes = engine::ReadWholeFile(path)) return std::string(bytes->begin(), bytes->end());
    }
    return std::nullopt;
}

// A field of another type counts as absent: {"buildNumber": 42} gives an empty string, not "42".
std::string TextField(const engine::Json& json, const char* name) {
    const auto it = json.find(name);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::vector<std::filesystem::path> BuildManifestProvider::ResourceLocations() {
    {
        std::lock_guard lock(g_overrideMutex);
        // An override replaces the usual places, so a test whose file is missing finds no manifest
        // there.
        if (!g_override.empty()) return {g_override};
    }
    std::vector<std::filesystem::path> locations;
    if (auto exe = ExecutableFolder(); !exe.empty()) locations.push_back(exe / kResourceName);
    if (auto assets = engine::TextResources::Root(); !assets.empty()) locations.push_back(assets / kResourceName);
    return locations;
}

void BuildManifestProvider::SetResourceOverride(const std::filesystem::path& path) {
    std::lock_guard lock(g_overrideMutex);
    g_override = path;
}

std::optional<CloudManifest> BuildManifestProvider::Parse(std::string_view text) {
    const auto json = engine::ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    CloudManifest manifest;
    manifest.buildNumber = TextField(*json, "buildNumber");
    manifest.cloudBuildTargetName = TextField(*json, "cloudBuildTargetName");
    return manifest;
}

bool BuildManifestProvider::TryGetManifest(BuildManifest& manifest) {
    // Clears the caller's old values first, so that the early returns below leave nothing stale.
    manifest = BuildManifest{};
    if (const char* value = std::getenv("FASTLANE_DISTRIBUTION"); value != nullptr && std::string_view(value) == "true") {
        manifest = LocalManifest{};
        return true;
    }
    const auto text = LoadResource();
    if (!text || text->empty()) return false;
    const auto parsed = Parse(*text);
    if (!parsed) {
        engine::Log::Error(engine::Cat("The build manifest \"", kResourceName, "\" is not a JSON object; treated as missing"));
        return false;
    }
    manifest = *parsed;
    return true;
}

bool BuildManifestProvider::IsDistributionBuild() {
    BuildManifest manifest;
    return TryGetManifest(manifest) && BuildManifestExtensions::IsDistributionBuild(manifest);
}

}  // namespace packages::buildinfo
