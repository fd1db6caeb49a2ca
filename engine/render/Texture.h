#pragma once
// CPU-side RGBA8 textures that materials and sprites refer to; devices upload them on first use.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture {
public:
    Texture(std::string name, int width, int height);  // filled with opaque white
    Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
    // A copy is another texture to the devices.
    Texture(const Texture& other);
    Texture& operator=(const Texture&) = delete;

    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<std::uint8_t>& Pixels() const { return _rgba; }

    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    std::uint64_t Version() const { return _version; }
    void MarkChanged() { ++_version; }
    // Unique for the life of the program; devices key what they uploaded by it.
    std::uint64_t Id() const { return _id; }

private:
    std::string _name;
    int _width;
    int _height;
    std::vector<std::uint8_t> _rgba;
    std::uint64_t _version = 1;
    std::uint64_t _id;
};

}  // namespace engine
