/*
 * Decodes an image with stb_image into a Picture, always as four channels because its pixel index
 * counts four bytes a pixel.
 */
#include "tests/support/Picture.h"

#include <stb/stb_image.h>

namespace tests {

Picture LoadPng(const std::filesystem::path& path) {
    Picture p;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 4);
    if (!data) return p;
    p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4);
    stbi_image_free(data);
    return p;
}

}  // namespace tests
