#pragma once
// Authored text files under the assets folder (tables, manifests), read whole.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TextResources {
public:
    // The assets folder: $ZARVO_ASSETS_DIR when set, else the source tree's assets/.
    static std::filesystem::path Root();
    // The file's bytes, or nothing (with an error in the log) when it cannot be read.
    static std::optional<std::string> Read(std::string_view relativePath);
};

}  // namespace engine
