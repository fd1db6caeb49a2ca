#pragma once
#include <filesystem>
#include <string>

namespace engine {

// The program's own names for its data folder, passed in by the program at start.
struct DataFolderNames {
    std::string folderName = "engine";  // under $XDG_DATA_HOME or $HOME/.local/share
    std::string environmentVariable;    // names a folder that wins over those; empty: none is read
};

// Where the program keeps its saved data. In order: an explicit override (--data-dir, tests), the
// program's environment variable, $XDG_DATA_HOME/<folder>, $HOME/.local/share/<folder>.
// The folder is created when it is asked for.
class DataFolder {
public:
    static void SetNames(DataFolderNames names);
    static std::filesystem::path Path();
    // An empty path removes the override.
    static void SetOverride(const std::filesystem::path& path);
    static void ClearOverride() { SetOverride({}); }
};

}  // namespace engine
