/*
 * Keeps templates in named folders in one process-wide library, with a mutex held during each
 * access to the map.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace engine {

namespace {

struct Library {
    std::mutex mutex;
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, std::vector<Template>, std::less<>> folders;
};

Library& TheLibrary() {
    // Built on first use, so even registrations made during static initialisation find it ready.
    static Library library;
    return library;
}

}  // namespace

void Resources::Register(const std::string& folder, Template resource) {
    Library& lib = TheLibrary();
    const std::scoped_lock lock(lib.mutex);
    auto& list = lib.folders[folder];
    const auto same = std::find_if(list.begin(), list.end(), [&](const Template& t) { return t.name == resource.name; });
    // A repeated name replaces the template in place, keeping its position in the folder.
    if (same != list.end()) {
        *same = std::move(resource);
    } else {
        list.push_back(std::move(resource));
    }
}

// The pointer leads into the folder's own list: it holds until ClearFolder drops the folder or
// Register grows the list.
const Template* Resources::Load(std::string_view folder, std::string_view name) {
    Library& lib = TheLibrary();
    const std::scoped_lock lock(lib.mutex);
    const auto it = lib.folders.find(folder);
    if (it == lib.folders.end()) return nullptr;
    for (const Template& t : it->second) {
        if (t.name == name) return &t;
    }
    return nullptr;
}

// Returns copies, which later changes to the folder do not touch.
std::vector<Template> Resources::LoadAll(std::string_view folder) {
    Library& lib = TheLibrary();
    const std::scoped_lock lock(lib.mutex);
    const auto it = lib.folders.find(folder);
    if (it == lib.folders.end()) return {};
    return it->second;
}

bool Resources::HasFolder(std::string_view folder) {
    Library& lib = TheLibrary();
    const std::scoped_lock lock(lib.mutex);
    return lib.folders.find(folder) != lib.folders.end();
}

void Resources::ClearFolder(std::string_view folder) {
    Library& lib = TheLibrary();
    const std::scoped_lock lock(lib.mutex);
    if (const auto it = lib.folders.find(folder); it != lib.folders.end()) lib.folders.erase(it);
}

}  // namespace engine
