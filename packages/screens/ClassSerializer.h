#pragma once
// Stores one whole object graph as a file in a named folder of the data folder.
//
// A type T is saved by providing, next to T (found by argument-dependent lookup):
//   engine::nrbf::Value ToNrbf(const T& object);
//   bool FromNrbf(const engine::nrbf::Value& value, T& object);   // false: the value is not a T
//
// Writes replace the file atomically, so a crash mid-write keeps the previous file. A missing file
// reads as absent and is not created; a damaged file or one holding another type reads as absent
// with an error in the log.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/storage/NrbfValue.h"

namespace packages::runtime::serializer {

template <typename T>
concept NrbfMappable = requires(const T& object, const engine::nrbf::Value& value, T& target) {
    { ToNrbf(object) } -> std::convertible_to<engine::nrbf::Value>;
    { FromNrbf(value, target) } -> std::convertible_to<bool>;
};

class ClassSerializer {
public:
    static constexpr std::string_view FileExtension = ".dat";
    static constexpr std::string_view BaseFolderName = "SavedData";

    ClassSerializer(std::string fileName, std::string folderName);

    // <data folder>/<FolderName>/<name>.dat, creating the folder; an empty name means FileName.
    std::string GetCurrentPath(std::string_view fileName = {});
    bool ExistsSerializationFile(std::string_view fileName = {});
    void DeleteFile(std::string_view fileName = {});

    template <NrbfMappable T>
    bool SerializingClass(const T& object, std::string_view fileName = {}) {
        return WriteGraph(ToNrbf(object), fileName);
    }

    template <NrbfMappable T>
    std::optional<T> GetDeserializingClass(std::string_view fileName = {}) {
        std::optional<engine::nrbf::Value> graph = ReadGraph(fileName);
        if (!graph || graph->IsNull()) return std::nullopt;
        T object{};
        if (!FromNrbf(*graph, object)) {
            engine::Log::Error(engine::Cat("Saved file ", GetCurrentPath(fileName), " does not hold the expected type"));
            return std::nullopt;
        }
        return object;
    }

    const std::string FileName;
    const std::string FolderName;

private:
    bool WriteGraph(const engine::nrbf::Value& graph, std::string_view fileName);
    std::optional<engine::nrbf::Value> ReadGraph(std::string_view fileName);

    std::string _directoryPersistent;
    std::string _filePathPersistent;
};

}  // namespace packages::runtime::serializer
