/*
 * Keeps rasterised text runs in one overlay texture and returns where each one lies. Get looks a
 * run up by font key and text; a new run is rendered by SDL_ttf, given a spot by Place, uploaded
 * and remembered. Space is handed out in shelves from the top and never freed singly: when it runs
 * out, Reset forgets all runs and packing restarts.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine::ui {
namespace {
constexpr int kPadding = 1;  // keeps neighbours from bleeding into each other under filtering

// Size and face are shifted to separate bit ranges, so they don't overlap the weight or each
// other. The hash only narrows the search, since Get compares key and text as well.
std::uint64_t HashOf(const FontKey& key, std::string_view text) {
    std::uint64_t h = 1469598103934665603ull;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    h ^= (static_cast<std::uint64_t>(key.face) << 40) ^ (static_cast<std::uint64_t>(key.pixelSize) << 8) ^
         (key.bold ? 1u : 0u);
    return h * 1099511628211ull;
}
}  // namespace

GlyphAtlas::GlyphAtlas(Overlay& overlay, int size) : _overlay(overlay), _size(size) {
    _texture = _overlay.CreateTexture(_size, _size, nullptr);
}

// The overlay (a render device) may already be gone when a world tears its subsystems down,
// so only an explicit release gives the texture back.
GlyphAtlas::~GlyphAtlas() = default;

// Once released, Get returns null because the texture is 0, and a second call destroys nothing.
void GlyphAtlas::Release() {
    if (_texture != 0) _overlay.DestroyTexture(_texture);
    _texture = 0;
    Reset();
}

void GlyphAtlas::Reset() {
    _entries.clear();
    _shelfX = _shelfY = _shelfHeight = 0;
    // Entries carry the generation they were made in, which tells a kept copy from before the
    // reset apart. Pointers returned by Get are dangling after the clear.
    ++_generation;
}

// Fills a shelf from left to right, then opens the next one below the tallest run of this one. At
// size 2048, a run 2000 wide moves the shelf to 2001; one 100 wide needs 2102, so it goes to a new
// shelf.
bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w + kPadding > _size || h + kPadding > _size) return false;
    if (_shelfX + w + kPadding > _size) {
        _shelfY += _shelfHeight;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    if (_shelfY + h + kPadding > _size) return false;
    x = _shelfX;
    y = _shelfY;
    _shelfX += w + kPadding;
    _shelfHeight = std::max(_shelfHeight, h + kPadding);
    return true;
}

const GlyphAtlas::Entry* GlyphAtlas::Get(FontLibrary& fonts, const FontKey& key, std::string_view text) {
    if (_texture == 0 || text.empty()) return nullptr;
    const std::uint64_t h = HashOf(key, text);
    const auto range = _entries.equal_range(h);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second.key == key && it->second.text == text) return &it->second.entry;
    }
    TTF_Font* font = fonts.Open(key);
    if (!font) return nullptr;
    Script script = Script::Common;
    for (std::size_t i = 0; i < text.size();) {
        const DecodedChar d = DecodeUtf8(text, i);
        i += static_cast<std::size_t>(d.length);
        if (const Script s = ScriptOf(d.code); s != Script::Common) {
            script = s;
            break;
        }
    }
    // The same choice of script as in MeasureWidth, so the run is drawn with the shaping it was
    // measured with.
    TTF_SetFontScriptName(font, FontLibrary::ScriptTag(script));
    const std::string zeroTerminated(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, zeroTerminated.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        Log::Error(Cat("Text: cannot rasterise a run: ", TTF_GetError()));
        return nullptr;
    }
    const int w = surface->w;
    const int hgt = surface->h;
    int x = 0, y = 0;
    if (!Place(w, hgt, x, y)) {
        // A run larger than the whole texture is turned away before the reset, which would throw
        // out every other run for nothing.
        if (w + kPadding > _size || hgt + kPadding > _size) {
            Log::Error(Cat("Text: a run of ", w, " x ", hgt, " pixels does not fit the glyph atlas"));
            SDL_FreeSurface(surface);
            return nullptr;
        }
        Log::Warning("Text: glyph atlas full, starting over");
        Reset();
        // Can't fail: the shelves are empty and the size was checked above.
        Place(w, hgt, x, y);
    }
    // Starts as opaque white; only alpha is overwritten below, so the tint alone sets the colour.
    _scratch.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(hgt) * 4, 255);
    SDL_LockSurface(surface);
    for (int row = 0; row < hgt; ++row) {
        // Surface rows may be padded, so each is found by pitch and not by width.
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + row * surface->pitch);
        for (int col = 0; col < w; ++col) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(src[col], surface->format, &r, &g, &b, &a);
            _scratch[(static_cast<std::size_t>(row) * static_cast<std::size_t>(w) + static_cast<std::size_t>(col)) * 4 + 3] = a;
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    _overlay.UpdateTexture(_texture, x, y, w, hgt, _scratch.data());
    ++_rasterised;

    const float s = static_cast<float>(_size);
    Stored stored{key, std::string(text), {}};
    // Rows are stored top first, so the quad's bottom edge samples the run's last row.
    stored.entry.uv0 = {static_cast<float>(x) / s, static_cast<float>(y + hgt) / s};
    stored.entry.uv1 = {static_cast<float>(x + w) / s, static_cast<float>(y) / s};
    stored.entry.width = w;
    stored.entry.height = hgt;
    stored.entry.generation = _generation;
    return &_entries.emplace(h, std::move(stored))->second.entry;
}

}  // namespace engine::ui
