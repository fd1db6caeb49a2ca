#pragma once
// Rasterised text runs packed into one alpha texture of the overlay, drawn as tinted quads.
// A run is rasterised once and reused while it stays in the atlas; a full atlas starts over.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Overlay.h"
#include "engine/ui/text/FontLibrary.h"

namespace engine::ui {

class GlyphAtlas {
public:
    struct Entry {
        Vec2 uv0;  // bottom-left
        Vec2 uv1;  // top-right
        int width = 0;
        int height = 0;
        std::uint32_t generation = 0;
    };

    GlyphAtlas(Overlay& overlay, int size = 2048);
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;
    ~GlyphAtlas();
    // Gives the texture back to the overlay, which must still exist.
    void Release();

    // The atlas place of a run, rasterising it when new; null when it cannot be drawn.
    const Entry* Get(FontLibrary& fonts, const FontKey& key, std::string_view utf8);
    TextureId Texture() const { return _texture; }
    int RasterisedRuns() const { return _rasterised; }
    int Size() const { return _size; }

private:
    struct Stored {
        FontKey key;
        std::string text;
        Entry entry;
    };
    bool Place(int w, int h, int& x, int& y);
    void Reset();

    Overlay& _overlay;
    int _size;
    TextureId _texture = 0;
    std::unordered_multimap<std::uint64_t, Stored> _entries;
    std::vector<std::uint8_t> _scratch;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
    int _rasterised = 0;
    std::uint32_t _generation = 1;
};

}  // namespace engine::ui
