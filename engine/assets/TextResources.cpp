#include "engine/assets/TextResources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(Cat("Text resource ", path.string(), " cannot be opened"));
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Log::Error(Cat("Text resource ", path.string(), " cannot be read"));
        return std::nullopt;
    }
    return text.str();
}

}  // namespace engine
