#pragma once
// Writes an image as a PNG file, whole or not at all.
#include <filesystem>
#include <string>

#include "engine/render/RenderDevice.h"

namespace engine {

// False with the reason in error; an existing file is left as it was.
bool WritePng(const std::filesystem::path& path, const Image& image, std::string& error);

}  // namespace engine
