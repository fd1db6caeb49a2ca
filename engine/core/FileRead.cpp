/*
 * Reads a regular file whole into memory through POSIX calls, closing the descriptor on each way
 * out once it is open. The status starts as Failed and becomes Read only after end of file, so
 * early returns need only set the error.
 */
#include "engine/core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FileRead ReadFileBytes(const std::filesystem::path& path) {
    FileRead result;
    // Non-blocking, so a pipe in place of the file cannot stall the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        result.status = errno == ENOENT || errno == ENOTDIR ? FileRead::Status::Missing : FileRead::Status::Failed;
        result.error = std::strerror(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error = S_ISDIR(info.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
        ::close(fd);
        return result;
    }
    // The size is just a hint for the reservation; the loop reads until end of file, so a file
    // that grows meanwhile is still taken in.
    result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            // A signal interrupted the read before any data came, so try again.
            if (errno == EINTR) continue;
            result.error = std::strerror(errno);
            result.bytes.clear();
            ::close(fd);
            return result;
        }
        result.bytes.insert(result.bytes.end(), buffer, buffer + count);
    }
    ::close(fd);
    result.status = FileRead::Status::Read;
    return result;
}

}  // namespace engine
