#pragma once
// Reading a whole file without exceptions: a folder, a pipe or a device where a file is expected,
// a missing file and a read error all come back as a value that says why.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct FileRead {
    enum class Status { Read, Missing, Failed };
    Status status = Status::Failed;
    std::vector<std::uint8_t> bytes;
    std::string error;  // why, when not read

    bool ok() const { return status == Status::Read; }
};

FileRead ReadFileBytes(const std::filesystem::path& path);

}  // namespace engine
