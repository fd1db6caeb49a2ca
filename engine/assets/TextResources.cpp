#include "engine/assets/TextResources.h"

#include <cstdlib>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

namespace engine {

std::filesystem::path TextResources::Root() {
    if (const char* dir = std::getenv("ZARVO_ASSETS_DIR"); dir && *dir) return dir;
#ifdef ZARVO_SOURCE_DIR
    return std::filesystem::path(ZARVO_SOURCE_DIR) / "assets";
#else
    return "assets";
#endif
}

std::optional<std::string> TextResources::Read(std::string_view relativePath) {
    const std::filesystem::path path = Root() / std::filesystem::path(relativePath);
    FileRead read = ReadFileBytes(path);
    if (!read.ok()) {
        Log::Error(Cat("Text resource ", path.string(), " cannot be read: ", read.error));
        return std::nullopt;
    }
    return std::string(read.bytes.begin(), read.bytes.end());
}

}  // namespace engine
