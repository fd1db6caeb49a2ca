/*
 * Finds the font files, picks a face for each code point and measures shaped text through SDL_ttf.
 * A caller asks FaceFor which face shows a character, then passes a FontKey of face, size and
 * weight to the measuring methods. These go through Open, which keeps one TTF_Font per key until
 * the destructor closes it. Widths, line heights, ascents and glyph coverage are cached, and
 * estimates stand in when a font can't be opened.
 */
#include "engine/ui/text/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine::ui {
namespace {
// One file and the face inside it. The table of these is indexed by the FontFace value, so its
// rows must keep the order of that enum.
struct FaceSource {
    const char* file;
    long index;
};
// Debian's Noto and DejaVu packages; the CJK collection holds JP, KR, SC at faces 0, 1, 2.
constexpr FaceSource kSources[kFontFaceCount] = {
    {"dejavu/DejaVuSans.ttf", 0},      {"noto/NotoSans-Regular.ttf", 0},  {"noto/NotoSansThai-Regular.ttf", 0},
    {"noto/NotoSansCJK-Regular.ttc", 2}, {"noto/NotoSansCJK-Regular.ttc", 0}, {"noto/NotoSansCJK-Regular.ttc", 1},
};
constexpr std::size_t kMaxCachedWidths = 50000;
constexpr const char* kFontRoots[] = {"/usr/share/fonts/truetype/", "/usr/share/fonts/opentype/"};

// FNV-1a over the bytes. The cast to unsigned char keeps bytes above 127, common in UTF-8, from
// being sign-extended into the upper bits.
std::uint64_t Fnv(std::string_view s, std::uint64_t h = 1469598103934665603ull) {
    for (const char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

bool IsLayoutControl(char32_t c) { return c == '\n' || c == '\r' || c == '\t' || c == 0x200B || c == 0xFEFF || c == 0x200D; }
}  // namespace

FontLibrary::FontLibrary() {
    _ttfReady = TTF_Init() == 0;  // counted: every library pairs it with its own TTF_Quit
    if (!_ttfReady) Log::Error(Cat("Fonts: the font library did not start: ", TTF_GetError()));
    for (int i = 0; i < kFontFaceCount; ++i) {
        _files[i].index = kSources[i].index;
        for (const char* root : kFontRoots) {
            const std::string path = std::string(root) + kSources[i].file;
            // The error-code overload reports failure without throwing, so an unreadable directory
            // counts as a missing file.
            std::error_code ec;
            if (std::filesystem::exists(path, ec)) {
                _files[i].path = path;
                _files[i].exists = true;
                // The first root that has the file wins.
                break;
            }
        }
        if (!_files[i].exists) Log::Warning(Cat("Fonts: missing font file ", kSources[i].file));
        _anyFace = _anyFace || (_files[i].exists && _ttfReady);
    }
    // Gives the chain a value before any caller chooses a language, since FaceFor takes its front
    // element.
    SetLanguage("English");
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit shuts the library down. Null entries are failed opens
    // that Open remembered.
    for (auto& [key, font] : _open) {
        if (font) TTF_CloseFont(font);
    }
    _open.clear();
    if (_ttfReady) TTF_Quit();
}

// Only the order of lookup changes. The caches are keyed by face and not by position in the chain,
// so they stay valid. Han characters exist in several CJK faces with different regional shapes, so
// the first CJK face decides which shape is shown.
void FontLibrary::SetLanguage(std::string_view language) {
    _chain = {FontFace::Sans, FontFace::Thai};
    if (language == "Japanese") {
        _chain.insert(_chain.end(), {FontFace::CjkJP, FontFace::CjkSC, FontFace::CjkKR});
    } else if (language == "Korean") {
        _chain.insert(_chain.end(), {FontFace::CjkKR, FontFace::CjkSC, FontFace::CjkJP});
    } else {
        _chain.insert(_chain.end(), {FontFace::CjkSC, FontFace::CjkJP, FontFace::CjkKR});
    }
}

bool FontLibrary::HasFace(FontFace face) const { return _ttfReady && _files[static_cast<int>(face)].exists; }

// Packs a key into one unique integer. The size is clamped to 511, so it stays below the factor
// 1024 and can't run into the face, and the lowest bit holds the weight. Sans at 16 pixels in bold
// gives (1 * 1024 + 16) * 2 + 1 = 2081.
int FontLibrary::KeyIndex(const FontKey& key) const {
    return (static_cast<int>(key.face) * 1024 + std::clamp(key.pixelSize, 1, 511)) * 2 + (key.bold ? 1 : 0);
}

TTF_Font* FontLibrary::Open(const FontKey& key) {
    if (!HasFace(key.face)) return nullptr;
    const int index = KeyIndex(key);
    if (const auto it = _open.find(index); it != _open.end()) return it->second;
    const FaceFile& file = _files[static_cast<int>(key.face)];
    // Clamped in the same way as in KeyIndex, so each index stands for exactly one opened size.
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), std::clamp(key.pixelSize, 1, 511), file.index);
    if (!font) {
        Log::Error(Cat("Fonts: cannot open ", file.path, ": ", TTF_GetError()));
    } else {
        if (key.bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // A failed open is stored as null too, so the file isn't tried again and the error is logged
    // once per key.
    _open.emplace(index, font);
    return font;
}

bool FontLibrary::Provides(FontFace face, char32_t c) {
    auto& cache = _coverage[static_cast<int>(face)];
    if (const auto it = cache.find(c); it != cache.end()) return it->second == 1;
    // Coverage doesn't depend on size or weight, so one regular font of 16 pixels answers for all
    // keys of the face.
    TTF_Font* font = Open({face, 16, false});
    const bool provided = font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
    cache.emplace(c, provided ? 1 : 2);
    return provided;
}

std::optional<FontFace> FontLibrary::FaceFor(char32_t c, TextFont font) {
    // PlatformDefault is not part of the chain, so it is tried only when a text asks for it.
    if (font == TextFont::PlatformDefault && Provides(FontFace::PlatformDefault, c)) return FontFace::PlatformDefault;
    // These characters often have no glyph; giving them a face keeps them from being counted as
    // missing.
    if (IsLayoutControl(c)) return _chain.front();
    for (const FontFace face : _chain) {
        if (Provides(face, c)) return face;
    }
    return std::nullopt;
}

const char* FontLibrary::ScriptTag(Script script) {
    switch (script) {
        case Script::Latin: return "Latn";
        case Script::Cyrillic: return "Cyrl";
        case Script::Thai: return "Thai";
        case Script::Han: return "Hani";
        case Script::Kana: return "Hira";
        case Script::Hangul: return "Hang";
        case Script::Common: break;
    }
    return "Zyyy";
}

int FontLibrary::MeasureWidth(const FontKey& key, std::string_view utf8) {
    if (utf8.empty()) return 0;
    std::uint64_t h = Fnv(utf8);
    // The odd 64-bit factor spreads the small key index over the whole hash, so the same text in
    // another font gets another slot.
    h ^= static_cast<std::uint64_t>(KeyIndex(key)) * 0x9E3779B97F4A7C15ull;
    if (const auto it = _widths.find(h); it != _widths.end()) return it->second;
    int width = 0;
    TTF_Font* font = Open(key);
    if (font) {
        Script script = Script::Common;
        for (std::size_t i = 0; i < utf8.size();) {
            const DecodedChar d = DecodeUtf8(utf8, i);
            i += static_cast<std::size_t>(d.length);
            // The first character with a script of its own decides for the run; leading ones of
            // Script::Common are passed over.
            if (const Script s = ScriptOf(d.code); s != Script::Common) {
                script = s;
                break;
            }
        }
        // The script is a setting of the shared font, and GlyphAtlas sets it on the same one, so
        // it is set before every measurement.
        TTF_SetFontScriptName(font, ScriptTag(script));
        // SDL_ttf wants a zero-terminated string, which a view doesn't promise. The member buffer
        // keeps its capacity between calls.
        _scratch.assign(utf8);
        int w = 0, hgt = 0;
        if (TTF_SizeUTF8(font, _scratch.c_str(), &w, &hgt) == 0) width = w;
    } else {
        // No font to ask: an estimate keeps layouts usable.
        int count = 0;
        for (std::size_t i = 0; i < utf8.size();) {
            i += static_cast<std::size_t>(DecodeUtf8(utf8, i).length);
            ++count;
        }
        // Counts code points, not bytes: 10 characters at 20 pixels give 200 * 0.55 = 110.
        width = static_cast<int>(std::lround(static_cast<float>(count * key.pixelSize) * 0.55f));
    }
    // Texts that change every frame (counters) would grow the cache without end.
    if (_widths.size() >= kMaxCachedWidths) _widths.clear();
    _widths.emplace(h, width);
    return width;
}

int FontLibrary::LineHeight(const FontKey& key) {
    const int index = KeyIndex(key);
    if (const auto it = _lineHeights.find(index); it != _lineHeights.end()) return it->second;
    TTF_Font* font = Open(key);
    // Without a font, 16 pixels give a line of 19 (19.2 rounded).
    const int h = font ? TTF_FontLineSkip(font) : static_cast<int>(std::lround(static_cast<float>(key.pixelSize) * 1.2f));
    _lineHeights.emplace(index, h);
    return h;
}

int FontLibrary::Ascent(const FontKey& key) {
    const int index = KeyIndex(key);
    if (const auto it = _ascents.find(index); it != _ascents.end()) return it->second;
    TTF_Font* font = Open(key);
    const int a = font ? TTF_FontAscent(font) : static_cast<int>(std::lround(static_cast<float>(key.pixelSize) * 0.9f));
    _ascents.emplace(index, a);
    return a;
}

}  // namespace engine::ui
