/*
 * Both public entry points feed NormalizeKeyName, differing only in the limit and in the label
 * used in messages. It trims, rejects an empty result, rewrites characters and only then measures,
 * so outer blanks never count towards the limit.
 */
#include "packages/analytics/PlatformAnalyticsExtensions.h"

#include "engine/core/Log.h"
#include "packages/diagnostics/Utils.h"

namespace packages::analytics {
namespace {

bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Returns a view into the caller's text, valid only as long as that text is.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsAsciiSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsAsciiSpace(text.back())) text.remove_suffix(1);
    return text;
}

// UTF-8 continuation bytes have the form 10xxxxxx; every other byte starts a character.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

// Byte length of the first `characters` code points of UTF-8 text.
std::size_t PrefixBytes(std::string_view text, std::size_t characters) {
    // Stops at the lead byte of the first character beyond the limit. For "aéb" and 2 characters,
    // the bytes of é are 1 and 2, so the result is 3, where b starts.
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i])) continue;
        if (seen == characters) return i;
        ++seen;
    }
    return text.size();
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text) n += IsContinuationByte(c) ? 0 : 1;
    return n;
}

}  // namespace

std::string PlatformAnalyticsExtensions::NormalizeEventKeyName(std::string_view value) {
    return NormalizeKeyName(value, EventKeyMaxLength, "event");
}

std::string PlatformAnalyticsExtensions::NormalizeUserPropertyKeyName(std::string_view value) {
    return NormalizeKeyName(value, UserPropertyKeyMaxLength, "user property");
}

std::string PlatformAnalyticsExtensions::NormalizeKeyName(std::string_view value, std::size_t maxLength,
                                                          std::string_view label) {
    const std::string_view trimmed = Trim(value);
    if (trimmed.empty()) {
        diagnostics::Utils::LogAndCrash(engine::Cat("Length of a ", label,
                                                    " key name must be at least 1 in length, but was \"", value,
                                                    "\"."));
    }
    std::string normalized(trimmed);
    for (char& c : normalized) {
        // Only the space becomes '_'; a tab inside the name stays. " Level Started " ends up as
        // "level_started".
        if (c == ' ') c = '_';
        else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (CharacterCount(normalized) <= maxLength) return normalized;
    // Logged before the cut, so the message shows the full name.
    engine::Log::Error(engine::Cat("Length of ", label, " key name exceeds ", maxLength, ". Error logged with \"",
                                   normalized, "\"."));
    normalized.resize(PrefixBytes(normalized, maxLength));
    return normalized;
}

}  // namespace packages::analytics
