#pragma once
// Named templates grouped by resource folder, as game code loads them by folder and name.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"

namespace engine {

class Resources {
public:
    // A second template of the same name in a folder replaces the first (a rebuilt library).
    static void Register(const std::string& folder, Template resource);
    // Null when the folder has no template of that name.
    static const Template* Load(std::string_view folder, std::string_view name);
    // Every template of the folder, in the order they were registered; empty for an unknown folder.
    static std::vector<Template> LoadAll(std::string_view folder);
    static bool HasFolder(std::string_view folder);
    // Drops a folder; tests use it to start from a known library.
    static void ClearFolder(std::string_view folder);
};

}  // namespace engine
