#include "platform/settings/Settings.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"

namespace platform {

std::string Settings::FilePath() {
    return (engine::DataFolder::Path() / "settings.json").string();
}

std::string Settings::Get(const Setting& setting) {
    const std::string environment(setting.environment);
    if (const char* value = std::getenv(environment.c_str()); value != nullptr && *value != '\0') return value;

    const std::string path = FilePath();
    if (auto json = engine::ReadJsonFile(path)) {
        if (!json->is_object()) {
            // The name only, never a value: the file holds secrets.
            engine::Log::Error(engine::Cat("Settings file is not a JSON object: ", path));
        } else if (auto it = json->find(std::string(setting.name)); it != json->end()) {
            if (it->is_string()) return it->get<std::string>();
            engine::Log::Error(engine::Cat("Setting \"", setting.name, "\" is not a text; using its placeholder"));
        }
    }
    return std::string(setting.placeholder);
}

}  // namespace platform
