/*
 * Turns UTF-8 bytes into code points and sorts code points into the classes that line breaking
 * needs. A caller walks a string by decoding at an offset and adding the returned length, which is
 * at least 1, so the walk moves on even over bad bytes. The classifiers are range tests without
 * shared state.
 */
#include "engine/ui/text/Utf8.h"

namespace engine::ui {

// The offset must lie inside the text: the lead byte is read before any length check.
DecodedChar DecodeUtf8(std::string_view s, std::size_t at) {
    // Where char is signed, a byte such as 0xC3 would be negative without the cast and pass for
    // ASCII below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(at);
    if (b0 < 0x80) return {b0, 1};
    int len = 0;
    char32_t code = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        code = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        code = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        code = b0 & 0x07;
    } else {
        return {0xFFFD, 1};
    }
    if (at + static_cast<std::size_t>(len) > s.size()) return {0xFFFD, 1};
    // Each continuation byte adds six bits: E0 B8 81 starts at 0, becomes 0x38, then 0xE01. A
    // wrong byte gives up only the lead byte, so in C3 41 the next call still finds the 'A'.
    for (int i = 1; i < len; ++i) {
        const unsigned char b = byte(at + static_cast<std::size_t>(i));
        if ((b & 0xC0) != 0x80) return {0xFFFD, 1};
        code = (code << 6) | (b & 0x3F);
    }
    // Overlong forms and surrogates are not characters.
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // The minimum is indexed by length: C0 80 yields 0, below the two-byte minimum of 0x80, and is
    // refused.
    if (code < kMin[len] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {0xFFFD, 1};
    return {code, len};
}

Script ScriptOf(char32_t c) {
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the accented
    // letters.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
        (c >= 0x1E00 && c <= 0x1EFF))
        return Script::Latin;
    if (c >= 0x400 && c <= 0x52F) return Script::Cyrillic;
    if (c >= 0xE00 && c <= 0xE7F) return Script::Thai;
    if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F)) return Script::Kana;
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF)) return Script::Hangul;
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0x20000 && c <= 0x2FFFF))
        return Script::Han;
    return Script::Common;
}

bool IsCombining(char32_t c) {
    return c == 0xE31 || (c >= 0xE34 && c <= 0xE3A) || (c >= 0xE47 && c <= 0xE4E) || (c >= 0x300 && c <= 0x36F) ||
           c == 0x3099 || c == 0x309A || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);
}

bool BreaksPerCharacter(char32_t c) {
    const Script s = ScriptOf(c);
    // CJK punctuation and full-width forms are Common to ScriptOf, so their ranges are added here;
    // the second ends at 0xFF65 because half-width kana start at 0xFF66.
    return s == Script::Thai || s == Script::Han || s == Script::Kana || s == Script::Hangul ||
           (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFF65);
}

// The list also holds small kana, the long-vowel mark and the Thai vowels that follow their
// consonant, which IsCombining does not cover.
bool NoBreakBefore(char32_t c) {
    switch (c) {
        case '!': case '?': case ',': case '.': case ':': case ';': case ')': case ']': case '}':
        case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0xFF1A: case 0xFF1B:
        case 0x300D: case 0x300F: case 0xFF09: case 0x30FC: case 0x3063: case 0x30C3: case 0x3083: case 0x3085:
        case 0x3087: case 0x30E3: case 0x30E5: case 0x30E7: case 0xE30: case 0xE32: case 0xE33: case 0xE45:
            return true;
        default: return false;
    }
}

}  // namespace engine::ui
