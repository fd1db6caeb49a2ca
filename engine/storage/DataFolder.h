#pragma once
#include <filesystem>

namespace engine {

// Where the game keeps its saved data. In order: an explicit override (--data-dir, tests), the
// environment variable ZARVO_DATA_DIR, $XDG_DATA_HOME/zarvo, $HOME/.local/share/zarvo.
// The folder is created when it is asked for.
class DataFolder {
public:
    static std::filesystem::path Path();
    // An empty path removes the override.
    static void SetOverride(const std::filesystem::path& path);
    static void ClearOverride() { SetOverride({}); }
};

}  // namespace engine
