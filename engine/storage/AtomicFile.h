#pragma once
// Whole-file writes that never leave a half-written file: the bytes go to a temporary file in the
// same folder, are flushed to disk and renamed over the target. A crash at any point leaves either
// the old file or the new one.
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/storage/Bytes.h"

namespace engine {

struct WriteResult {
    bool ok = false;
    std::string error;  // why the write failed; the target is unchanged then
    explicit operator bool() const { return ok; }
};

WriteResult WriteWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
WriteResult WriteWholeFile(const std::filesystem::path& path, std::string_view text);

// The whole file; empty when it is missing, and empty with an error in the log when it cannot be
// read (a folder in its place, no permission). Never throws.
std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path);

namespace testing {
// Runs after the temporary file is complete and before the rename; lets tests stop a writer there.
void SetBeforeRenameHook(std::function<void(const std::filesystem::path& temporary)> hook);
}  // namespace testing

}  // namespace engine
