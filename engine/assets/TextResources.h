#pragma once
// Authored text files under the assets folder (tables, manifests), read whole.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TextResources {
public:
    // The environment variable that, when set, names the assets folder; the program passes its own.
    static void SetRootVariable(std::string name);
    // The assets folder: the folder the root variable names when it is set, else the source tree's assets/.
    static std::filesystem::path Root();
    // The file's bytes, or nothing (with an error in the log) when it cannot be read.
    static std::optional<std::string> Read(std::string_view relativePath);
};

}  // namespace engine
