/*
 * Holds RGBA pixels, four bytes each in rows of the texture's width, together with an id and a
 * version. The id tells textures apart, and the version rises with each pixel written, so a holder
 * of an uploaded copy can notice the change.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
// Clamps first, then rounds to the nearest step: 0.5 gives 127.5 and becomes 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); }
}  // namespace

Texture::Texture(std::string name, int width, int height)
    : _name(std::move(name)), _width(std::max(width, 1)), _height(std::max(height, 1)),
      _rgba(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 255), _id(NextTextureId()) {}

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : Texture(std::move(name), width, height) {
    // A pixel buffer of the wrong size is a data fault: keep the white texture rather than read past the end.
    if (rgba.size() == _rgba.size() && width > 0 && height > 0) {
        // The given sides are checked too, because 4 bytes for a 0 x 0 texture would match the
        // clamped 1 x 1 buffer.
        _rgba = std::move(rgba);
    } else {
        Log::Error(Cat("Texture '", _name, "': ", rgba.size(), " bytes given for ", width, " x ", height, " pixels; left white"));
    }
}

// The copy takes a fresh id and its version starts again at 1.
Texture::Texture(const Texture& other)
    : _name(other._name), _width(other._width), _height(other._height), _rgba(other._rgba), _id(NextTextureId()) {}

void Texture::SetPixel(int x, int y, Color c) {
    // Writes outside are dropped and leave the version alone, while GetPixel clamps to the nearest
    // edge pixel.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4;
    _rgba[i] = ToByte(c.r);
    _rgba[i + 1] = ToByte(c.g);
    _rgba[i + 2] = ToByte(c.b);
    _rgba[i + 3] = ToByte(c.a);
    ++_version;
}

Color Texture::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4;
    return {static_cast<float>(_rgba[i]) / 255.0f, static_cast<float>(_rgba[i + 1]) / 255.0f, static_cast<float>(_rgba[i + 2]) / 255.0f,
            static_cast<float>(_rgba[i + 3]) / 255.0f};
}

}  // namespace engine
