/*
 * Decides where saved data goes and creates that folder. The override and the names live in one
 * mutex-guarded state, and the path is worked out anew on each request, so a change takes effect
 * at the next call to Path.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <mutex>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct OverrideState {
    std::mutex mutex;
    std::filesystem::path path;
    DataFolderNames names;
};

OverrideState& Override() {
    static OverrideState state;
    return state;
}

std::filesystem::path FromEnvironment(const std::string& name) {
    if (name.empty()) return {};
    const char* value = std::getenv(name.c_str());
    // A variable that is set but empty counts as unset, so the search moves on to the next source.
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path Resolve() {
    DataFolderNames names;
    {
        // The lock covers only reading the shared state; the names are copied so that the
        // environment is searched without it.
        OverrideState& state = Override();
        const std::lock_guard lock(state.mutex);
        if (!state.path.empty()) return state.path;
        names = state.names;
    }
    if (auto path = FromEnvironment(names.environmentVariable); !path.empty()) return path;
    if (auto path = FromEnvironment("XDG_DATA_HOME"); !path.empty()) return path / names.folderName;
    if (auto path = FromEnvironment("HOME"); !path.empty()) return path / ".local" / "share" / names.folderName;
    // With no override and no usable variable, the folder lands under the current directory.
    return std::filesystem::path(".") / names.folderName;
}

}  // namespace

std::filesystem::path DataFolder::Path() {
    std::filesystem::path path = Resolve();
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // The path is returned even when creation fails, so callers learn of the trouble when they use
    // it.
    if (error) Log::Error(Cat("Cannot create the data folder ", path.string(), ": ", error.message()));
    return path;
}

void DataFolder::SetNames(DataFolderNames names) {
    OverrideState& state = Override();
    const std::lock_guard lock(state.mutex);
    state.names = std::move(names);
}

void DataFolder::SetOverride(const std::filesystem::path& path) {
    OverrideState& state = Override();
    const std::lock_guard lock(state.mutex);
    state.path = path;
}

}  // namespace engine
