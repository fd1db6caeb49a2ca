#pragma once
// One running program per data folder: two processes on one folder would interleave their saves.
// The lock is an advisory lock on "<folder>/.lock", held for as long as this object lives; the
// system drops it when the process ends, however it ends, so a crash never leaves a stale lock.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class DataFolderLock {
public:
    // Empty, with `error` saying why, when another process holds the folder or it cannot be locked.
    // In a folder nobody can write, a lock that holds nothing, with `error` saying so.
    static std::optional<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& error);

    DataFolderLock(DataFolderLock&& other) noexcept : _fd(other._fd) { other._fd = -1; }
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

    bool held() const { return _fd >= 0; }

    static constexpr const char* FileName = ".lock";

private:
    explicit DataFolderLock(int fd) : _fd(fd) {}
    int _fd = -1;
};

}  // namespace engine
