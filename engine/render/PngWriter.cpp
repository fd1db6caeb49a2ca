/*
 * Encodes an RGBA image to PNG in memory first and writes the file only afterwards, so a failed
 * encode never touches the path.
 */
#include "engine/render/PngWriter.h"

#include <stb/stb_image_write.h>

#include <vector>

#include "engine/storage/AtomicFile.h"

namespace engine {

bool WritePng(const std::filesystem::path& path, const Image& image, std::string& error) {
    // Widened before multiplying so a large image does not overflow int; a negative side is
    // rejected by the next check.
    const std::size_t expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        error = "the image is empty or its pixel buffer does not match its size";
        return false;
    }
    std::vector<std::uint8_t> bytes;
    // Captures nothing because stb takes a plain function pointer; the vector arrives through
    // context.
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* p = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), p, p + size);
    };
    // The last argument is the length of a row in bytes.
    if (stbi_write_png_to_func(append, &bytes, image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
        error = "PNG encoding failed";
        return false;
    }
    const WriteResult written = WriteWholeFile(path, std::span<const std::uint8_t>(bytes));
    if (!written) error = written.error;
    return written.ok;
}

}  // namespace engine
