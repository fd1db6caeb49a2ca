#pragma once
// Files that grow for ever (the log, event journals) are kept under a size: when the next write
// would pass it, the file becomes "<name>.1" (replacing the older one) and a fresh file begins.
#include <cstdint>
#include <filesystem>

namespace engine {

// True when the file was moved aside.
bool RotateWhenFull(const std::filesystem::path& path, std::uintmax_t limit, std::uintmax_t adding);
std::filesystem::path RotatedPath(const std::filesystem::path& path);

}  // namespace engine
