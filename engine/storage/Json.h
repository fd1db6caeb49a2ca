#pragma once
// Thin helpers over nlohmann-json that never throw: bad text reads as empty, text that is not
// UTF-8 is written with replacement characters. Numbers are parsed and printed without the locale.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

// Objects and arrays nested deeper than this are refused before parsing: every later walk of a
// value (dumping it, comparing it) recurses once per level.
inline constexpr std::size_t kMaxJsonDepth = 64;

// `why` (when given) says what is wrong with text that is refused.
std::optional<Json> ParseJson(std::string_view text, std::string* why = nullptr);
std::string DumpJson(const Json& value, int indent = -1);

// A missing file reads as empty without a word; a file that cannot be read or parsed is logged.
std::optional<Json> ReadJsonFile(const std::filesystem::path& path);
// Written through the atomic whole-file write.
bool WriteJsonFile(const std::filesystem::path& path, const Json& value, int indent = 2);

}  // namespace engine
