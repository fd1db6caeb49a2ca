#pragma once
// Decoding UTF-8 one code point at a time; bad bytes decode as U+FFFD and advance by one.
#include <cstdint>
#include <string_view>

namespace engine::ui {

struct DecodedChar {
    char32_t code = 0;
    int length = 0;  // bytes
};
DecodedChar DecodeUtf8(std::string_view text, std::size_t at);

enum class Script { Common, Latin, Cyrillic, Thai, Han, Kana, Hangul };
Script ScriptOf(char32_t c);
// Thai vowels and tone marks that stack on the previous letter, and other combining marks.
bool IsCombining(char32_t c);
// Scripts wrapped per character rather than at spaces.
bool BreaksPerCharacter(char32_t c);
// Punctuation that must not begin a line (closing marks, CJK full stop and the like).
bool NoBreakBefore(char32_t c);

}  // namespace engine::ui
