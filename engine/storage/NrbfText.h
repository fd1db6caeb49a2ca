#pragma once
// UTF-8 and number-text checks shared by the reader and the writer.
#include <optional>
#include <string>
#include <string_view>

namespace engine::nrbf {

bool IsValidUtf8(std::string_view text);
// One code point as UTF-8; empty for surrogates and values above U+10FFFF.
std::string EncodeUtf8(char32_t codePoint);
// Decodes exactly one code point from the start of `bytes`; sets `length` to the bytes it used.
std::optional<char32_t> DecodeUtf8(std::string_view bytes, std::size_t& length);
// Invariant decimal text: optional minus, digits, optional fraction.
bool IsDecimalText(std::string_view text);

}  // namespace engine::nrbf
