#pragma once
// The fonts texts are shaped with: Noto Sans (Latin, Cyrillic), Noto Sans Thai and Noto Sans CJK in the
// order the language prefers (SC, JP or KR first), or the platform's default font first when a text asks
// for it. Each code point takes the first face of the chain that has a glyph for it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/text/Utf8.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::ui {

enum class TextFont { Authored, PlatformDefault };
enum class FontFace : std::uint8_t { PlatformDefault, Sans, Thai, CjkSC, CjkJP, CjkKR };
inline constexpr int kFontFaceCount = 6;

struct FontKey {
    FontFace face = FontFace::Sans;
    int pixelSize = 16;
    bool bold = false;
    bool operator==(const FontKey&) const = default;
};

class FontLibrary {
public:
    FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // Orders the CJK faces for a language name ("Japanese", "Korean", anything else: simplified Chinese).
    void SetLanguage(std::string_view languageName);
    // Whether any face could be opened; without fonts, texts are measured by an estimate.
    bool Available() const { return _anyFace; }
    bool HasFace(FontFace face) const;

    // The face that shows c first in the chain, or nullopt when none has it.
    std::optional<FontFace> FaceFor(char32_t c, TextFont font);
    // Shaped width of a run in pixels (HarfBuzz through SDL_ttf; nothing is rasterised).
    int MeasureWidth(const FontKey& key, std::string_view utf8);
    int LineHeight(const FontKey& key);
    int Ascent(const FontKey& key);
    // The opened font of a key, or null when the face is missing; used for rasterising.
    TTF_Font* Open(const FontKey& key);
    static const char* ScriptTag(Script script);

private:
    struct FaceFile {
        std::string path;
        long index = 0;
        bool exists = false;
    };
    bool Provides(FontFace face, char32_t c);
    int KeyIndex(const FontKey& key) const;

    FaceFile _files[kFontFaceCount];
    std::vector<FontFace> _chain;  // authored chain
    std::map<int, TTF_Font*> _open;
    std::unordered_map<char32_t, std::uint8_t> _coverage[kFontFaceCount];  // 1 provided, 2 missing
    std::unordered_map<std::uint64_t, int> _widths;
    std::unordered_map<int, int> _lineHeights;
    std::unordered_map<int, int> _ascents;
    std::string _scratch;
    bool _anyFace = false;
    bool _ttfReady = false;
};

}  // namespace engine::ui
