#pragma once
// Thin helpers over nlohmann-json that never throw: bad text reads as empty, text that is not
// UTF-8 is written with replacement characters. Numbers are parsed and printed without the locale.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

std::optional<Json> ParseJson(std::string_view text);
std::string DumpJson(const Json& value, int indent = -1);

std::optional<Json> ReadJsonFile(const std::filesystem::path& path);
// Written through the atomic whole-file write.
bool WriteJsonFile(const std::filesystem::path& path, const Json& value, int indent = 2);

}  // namespace engine
