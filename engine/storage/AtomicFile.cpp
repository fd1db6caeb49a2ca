/*
 * Replaces and reads whole files. Both public writers end in Write, which fills a uniquely named
 * temporary file, flushes and closes it, then renames it over the target and syncs the folder. The
 * first step to fail ends the chain, removes the temporary file and comes back as an error text,
 * which the public writer logs. Reading reports a missing file silently and logs other failures.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Built on first use and empty until a test sets it, in which case Write calls it.
std::function<void(const std::filesystem::path&)>& BeforeRenameHook() {
    static std::function<void(const std::filesystem::path&)> hook;
    return hook;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }
    int get() const { return _fd; }
    bool valid() const { return _fd >= 0; }
    // Forgets the descriptor whatever close returns, so the destructor cannot close a number the
    // system may have handed out again. A second call returns 0.
    int Close() {
        const int result = _fd >= 0 ? ::close(_fd) : 0;
        _fd = -1;
        return result;
    }

private:
    int _fd;
};

// Reads errno, so it must be called before another system call can change it.
std::string Failure(std::string_view what, const std::filesystem::path& path) {
    return Cat(what, " ", path.string(), ": ", std::strerror(errno));
}

// A single write may take fewer bytes than offered: if 4 of 10 go out, the loop goes on with the
// remaining 6. An interrupted call is repeated.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temporary = path;
    // The process id separates processes and the counter separates calls within one, so parallel
    // writers of one target do not share a temporary file.
    temporary += Cat(".tmp-", ::getpid(), "-", counter.fetch_add(1));
    return temporary;
}

// The rename is only durable once the folder entry is on disk too.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has no parent path, so the current folder is synced. Failure is ignored
    // because the rename has already happened.
    const FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
}

WriteResult Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path temporary = TemporaryPathFor(path);
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!fd.valid()) return {false, Failure("cannot create", temporary)};
    std::string error;
    // The order matters: data must be on disk before the rename, or a crash could leave the new
    // name on incomplete contents.
    if (!WriteAll(fd.get(), bytes)) {
        error = Failure("cannot write", temporary);
    } else if (::fsync(fd.get()) != 0) {
        error = Failure("cannot flush", temporary);
    } else if (fd.Close() != 0) {
        error = Failure("cannot close", temporary);
    }
    if (error.empty()) {
        if (const auto& hook = BeforeRenameHook()) hook(temporary);
        if (::rename(temporary.c_str(), path.c_str()) == 0) {
            SyncFolder(path.parent_path());
            return {true, {}};
        }
        error = Failure("cannot replace", path);
    }
    // Does nothing if the chain above already closed the file. The error text is complete by now,
    // so a changed errno does no harm.
    fd.Close();
    ::unlink(temporary.c_str());
    return {false, error};
}

}  // namespace

WriteResult WriteWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    WriteResult result = Write(path, bytes);
    if (!result) Log::Error(Cat("Writing ", path.string(), " failed: ", result.error));
    return result;
}

WriteResult WriteWholeFile(const std::filesystem::path& path, std::string_view text) {
    return WriteWholeFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path) {
    FileRead read = ReadFileBytes(path);
    if (read.ok()) return std::move(read.bytes);
    if (read.status == FileRead::Status::Failed) Log::Error(Cat("Cannot read ", path.string(), ": ", read.error));
    return std::nullopt;
}

namespace testing {
void SetBeforeRenameHook(std::function<void(const std::filesystem::path&)> hook) { BeforeRenameHook() = std::move(hook); }
}  // namespace testing

}  // namespace engine
