/*
 * Converts between UTF-8 bytes and single code points, and checks number text by its shape.
 * IsValidUtf8 walks a string by calling DecodeUtf8 repeatedly, so validation and decoding accept
 * the same sequences, and EncodeUtf8 refuses the same surrogates and out-of-range values. The
 * functions share no state and report bad input through their return values.
 */
#include "engine/storage/NrbfText.h"

#include <cstdint>

namespace engine::nrbf {

// On failure length stays 0, so test the result before advancing by it. For E2 82 AC the lead byte
// gives count 3 and code 2; the next bytes turn code into 0x82, then 0x20AC.
std::optional<char32_t> DecodeUtf8(std::string_view bytes, std::size_t& length) {
    length = 0;
    if (bytes.empty()) return std::nullopt;
    const auto lead = static_cast<std::uint8_t>(bytes[0]);
    std::size_t count = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        length = 1;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        // minimum is the smallest code point that needs this many bytes: C0 80 decodes to 0, below
        // 0x80, and is refused at the end.
        count = 2, code = lead & 0x1FU, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        count = 3, code = lead & 0x0FU, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        count = 4, code = lead & 0x07U, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    // Checked before the loop so that bytes[i] stays in range when a sequence is cut short.
    if (bytes.size() < count) return std::nullopt;
    for (std::size_t i = 1; i < count; ++i) {
        const auto next = static_cast<std::uint8_t>(bytes[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (next & 0x3FU);
    }
    // Overlong forms, surrogates and values past the last plane are not text.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    length = count;
    return code;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        std::size_t length = 0;
        if (!DecodeUtf8(text, length)) return false;
        // A successful decode uses at least one byte, so the loop ends.
        text.remove_prefix(length);
    }
    return true;
}

std::string EncodeUtf8(char32_t code) {
    std::string out;
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// "-12.50" is split into "12" and "50". "-", ".5", "5." and "1.2.3" fail because each part must be
// non-empty and all digits. Magnitude is not checked.
bool IsDecimalText(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const auto digits = [](std::string_view part) {
        if (part.empty()) return false;
        for (const char c : part) {
            if (c < '0' || c > '9') return false;
        }
        return true;
    };
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) return digits(text);
    return digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

}  // namespace engine::nrbf
