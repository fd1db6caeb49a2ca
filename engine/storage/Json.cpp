/*
 * Turns text into JSON values and back, with file versions built on the whole-file helpers. Text
 * passes a cheap nesting scan before the parser sees it, and failures come back as an empty
 * optional with an optional reason.
 */
#include "engine/storage/Json.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {

// The deepest nesting of objects and arrays outside strings; stops counting past the limit.
std::size_t NestingDepth(std::string_view text) {
    // Brackets inside strings do not count: [{"a":"[["}] has depth 2.
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > kMaxJsonDepth) break;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket is ignored here, which keeps the unsigned depth from
            // wrapping below zero; the parser rejects such text later.
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* why) {
    if (NestingDepth(text) > kMaxJsonDepth) {
        if (why) *why = Cat("nested deeper than ", kMaxJsonDepth, " levels");
        return std::nullopt;
    }
    // The last argument turns exceptions off; bad text then yields a discarded value, tested
    // below.
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) {
        if (why) *why = "not valid JSON";
        return std::nullopt;
    }
    return value;
}

std::string DumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> ReadJsonFile(const std::filesystem::path& path) {
    const std::optional<Bytes> bytes = ReadWholeFile(path);
    // No message here: ReadWholeFile has already logged whatever deserves one.
    if (!bytes) return std::nullopt;
    std::string why;
    std::optional<Json> value =
        ParseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &why);
    if (!value) Log::Error(Cat("The file ", path.string(), " is refused: ", why));
    return value;
}

bool WriteJsonFile(const std::filesystem::path& path, const Json& value, int indent) {
    return static_cast<bool>(WriteWholeFile(path, DumpJson(value, indent)));
}

}  // namespace engine
