#include "platform/settings/Settings.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"

namespace platform {
namespace {

struct ParsedFile {
    std::string path;
    engine::FileRead read;  // the text last parsed: parsing (and its faults) happens once per text
    bool loaded = false;
    std::optional<engine::Json> object;  // empty when missing, unreadable or not an object
    std::set<std::string, std::less<>> reportedNames;
};

std::mutex g_mutex;
ParsedFile g_file;

void Load(const std::string& path) {
    // Reading a small file is cheap; parsing it and reporting its faults again is what must not repeat.
    engine::FileRead read = engine::ReadFileBytes(path);
    if (g_file.loaded && g_file.path == path && g_file.read.status == read.status && g_file.read.bytes == read.bytes) return;
    g_file = ParsedFile{path, std::move(read), true, std::nullopt, {}};
    if (g_file.read.status == engine::FileRead::Status::Missing) return;
    if (!g_file.read.ok()) {
        engine::Log::Error(engine::Cat("Cannot read ", path, ": ", g_file.read.error));
        return;
    }
    const auto& bytes = g_file.read.bytes;
    std::string why;
    std::optional<engine::Json> json =
        engine::ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &why);
    if (!json) {
        engine::Log::Error(engine::Cat("The file ", path, " is refused: ", why));
        return;
    }
    if (!json->is_object()) {
        // The name only, never a value: the file holds secrets.
        engine::Log::Error(engine::Cat("Settings file is not a JSON object: ", path));
        return;
    }
    g_file.object = std::move(json);
}

}  // namespace

std::string Settings::FilePath() {
    return (engine::DataFolder::Path() / "settings.json").string();
}

std::string Settings::Get(const Setting& setting) {
    const std::string environment(setting.environment);
    if (const char* value = std::getenv(environment.c_str()); value != nullptr && *value != '\0') return value;

    std::lock_guard lock(g_mutex);
    Load(FilePath());
    if (g_file.object) {
        if (auto it = g_file.object->find(std::string(setting.name)); it != g_file.object->end()) {
            if (it->is_string()) return it->get<std::string>();
            if (g_file.reportedNames.emplace(setting.name).second) {
                engine::Log::Error(engine::Cat("Setting \"", setting.name, "\" is not a text; using its placeholder"));
            }
        }
    }
    return std::string(setting.placeholder);
}

}  // namespace platform
