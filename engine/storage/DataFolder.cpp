#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kGameFolder = "zarvo";

struct OverrideState {
    std::mutex mutex;
    std::filesystem::path path;
};

OverrideState& Override() {
    static OverrideState state;
    return state;
}

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path Resolve() {
    {
        OverrideState& state = Override();
        const std::lock_guard lock(state.mutex);
        if (!state.path.empty()) return state.path;
    }
    if (auto path = FromEnvironment("ZARVO_DATA_DIR"); !path.empty()) return path;
    if (auto path = FromEnvironment("XDG_DATA_HOME"); !path.empty()) return path / kGameFolder;
    if (auto path = FromEnvironment("HOME"); !path.empty()) return path / ".local" / "share" / kGameFolder;
    return std::filesystem::path(".") / kGameFolder;
}

}  // namespace

std::filesystem::path DataFolder::Path() {
    std::filesystem::path path = Resolve();
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Log::Error(Cat("Cannot create the data folder ", path.string(), ": ", error.message()));
    return path;
}

void DataFolder::SetOverride(const std::filesystem::path& path) {
    OverrideState& state = Override();
    const std::lock_guard lock(state.mutex);
    state.path = path;
}

}  // namespace engine
