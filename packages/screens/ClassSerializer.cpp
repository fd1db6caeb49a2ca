/*
 * Maps a file name to a path under the data folder and moves whole value graphs to and from it.
 * The public templates convert between T and a graph, while WriteGraph and ReadGraph do the file
 * work. Every operation goes through GetCurrentPath, which rebuilds the two cached path members,
 * so one instance keeps only the path asked for last.
 */
#include "packages/screens/ClassSerializer.h"

#include <filesystem>
#include <system_error>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/NrbfError.h"
#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"

namespace packages::runtime::serializer {

using engine::Cat;
using engine::Log;

ClassSerializer::ClassSerializer(std::string fileName, std::string folderName)
    : FileName(std::move(fileName)), FolderName(std::move(folderName)) {
    _directoryPersistent = engine::DataFolder::Path().string() + "/" + FolderName + "/";
}

// Has side effects even for a mere existence check or a delete: it creates the folder and
// overwrites both path members. A folder that cannot be created is only logged, and the path is
// still returned.
std::string ClassSerializer::GetCurrentPath(std::string_view fileName) {
    _directoryPersistent = engine::DataFolder::Path().string() + "/" + FolderName + "/";
    std::error_code error;
    std::filesystem::create_directories(_directoryPersistent, error);
    if (error) Log::Error(Cat("Cannot create the folder ", _directoryPersistent, ": ", error.message()));
    _filePathPersistent = _directoryPersistent + std::string(fileName.empty() ? std::string_view(FileName) : fileName) +
                          std::string(FileExtension);
    return _filePathPersistent;
}

bool ClassSerializer::ExistsSerializationFile(std::string_view fileName) {
    std::error_code error;
    return std::filesystem::is_regular_file(GetCurrentPath(fileName), error);
}

void ClassSerializer::DeleteFile(std::string_view fileName) {
    const std::string path = GetCurrentPath(fileName);
    std::error_code error;
    // Removing a file that does not exist sets no error, so deleting an absent save is silent.
    std::filesystem::remove(path, error);
    if (error) Log::Error(Cat("Cannot delete ", path, ": ", error.message()));
}

bool ClassSerializer::WriteGraph(const engine::nrbf::Value& graph, std::string_view fileName) {
    const std::string path = GetCurrentPath(fileName);
    // The graph is encoded before WriteWholeFile is entered, so a FormatError from encoding leaves
    // the previous file untouched.
    try {
        return static_cast<bool>(engine::WriteWholeFile(path, engine::nrbf::Write(graph)));
    } catch (const engine::nrbf::FormatError& error) {
        Log::Error(Cat("Cannot save ", path, ": ", error.what()));
        return false;
    }
}

std::optional<engine::nrbf::Value> ClassSerializer::ReadGraph(std::string_view fileName) {
    if (!ExistsSerializationFile(fileName)) return std::nullopt;
    // Refers to the member that ExistsSerializationFile has just set through GetCurrentPath;
    // another path lookup before the last use would change it.
    const std::string& path = _filePathPersistent;
    const std::optional<engine::Bytes> bytes = engine::ReadWholeFile(path);
    if (!bytes) {
        Log::Error(Cat("Cannot read the saved file ", path));
        return std::nullopt;
    }
    std::string error;
    std::optional<engine::nrbf::Value> graph = engine::nrbf::TryRead(*bytes, &error);
    if (!graph) Log::Error(Cat("The saved file ", path, " is damaged: ", error));
    return graph;
}

}  // namespace packages::runtime::serializer
