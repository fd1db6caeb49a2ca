/*
 * Moves a file aside before a write that would take it past its limit.
 */
#include "engine/core/FileRotation.h"

#include <system_error>

namespace engine {

std::filesystem::path RotatedPath(const std::filesystem::path& path) {
    std::filesystem::path rotated = path;
    rotated += ".1";
    return rotated;
}

bool RotateWhenFull(const std::filesystem::path& path, std::uintmax_t limit, std::uintmax_t adding) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // With a limit of 100 and 90 bytes present, adding 10 stays and adding 11 rotates. A missing
    // or empty file is left alone.
    if (error || size == 0 || size + adding <= limit) return false;
    std::filesystem::rename(path, RotatedPath(path), error);
    return !error;
}

}  // namespace engine
