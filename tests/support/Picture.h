#pragma once
// A PNG read back as RGBA, addressed with y from the bottom as the overlay and the cameras count it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Math.h"

namespace tests {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    // Opaque colour of a pixel.
    engine::Color At(int x, int yFromBottom) const {
        const auto i = Index(x, yFromBottom);
        return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1};
    }
    // Mean of the colour channels, 0 to 255.
    int Brightness(int x, int yFromBottom) const {
        const auto i = Index(x, yFromBottom);
        return (rgba[i] + rgba[i + 1] + rgba[i + 2]) / 3;
    }

private:
    std::size_t Index(int x, int yFromBottom) const {
        const int y = height - 1 - yFromBottom;
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    }
};

// An empty picture when the file is missing or not an image.
Picture LoadPng(const std::filesystem::path& path);

}  // namespace tests
