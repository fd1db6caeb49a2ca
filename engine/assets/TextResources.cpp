/*
 * Resolves the assets folder and reads whole text files from it. Read asks Root for the folder on
 * each call, so a later SetRootVariable affects the next read. The variable's name is the only
 * shared state, and the mutex guards it.
 */
#include "engine/assets/TextResources.h"

#include <cstdlib>
#include <mutex>
#include <utility>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::mutex g_rootVariableMutex;
std::string g_rootVariable;
}  // namespace

void TextResources::SetRootVariable(std::string name) {
    const std::lock_guard lock(g_rootVariableMutex);
    g_rootVariable = std::move(name);
}

std::filesystem::path TextResources::Root() {
    std::string variable;
    {
        const std::lock_guard lock(g_rootVariableMutex);
        variable = g_rootVariable;
    }
    // An unset or empty environment value falls through to the build's default folder.
    if (const char* dir = variable.empty() ? nullptr : std::getenv(variable.c_str()); dir && *dir) return dir;
#ifdef ZARVO_SOURCE_DIR
    return std::filesystem::path(ZARVO_SOURCE_DIR) / "assets";
#else
    return "assets";
#endif
}

std::optional<std::string> TextResources::Read(std::string_view relativePath) {
    // The path must be relative, because operator/ discards the root when its right side is
    // absolute.
    const std::filesystem::path path = Root() / std::filesystem::path(relativePath);
    FileRead read = ReadFileBytes(path);
    if (!read.ok()) {
        Log::Error(Cat("Text resource ", path.string(), " cannot be read: ", read.error));
        return std::nullopt;
    }
    return std::string(read.bytes.begin(), read.bytes.end());
}

}  // namespace engine
