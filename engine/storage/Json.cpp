#include "engine/storage/Json.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

std::optional<Json> ParseJson(std::string_view text) {
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string DumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> ReadJsonFile(const std::filesystem::path& path) {
    const std::optional<Bytes> bytes = ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    std::optional<Json> value =
        ParseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!value) Log::Error(Cat("The file ", path.string(), " is not valid JSON"));
    return value;
}

bool WriteJsonFile(const std::filesystem::path& path, const Json& value, int indent) {
    return static_cast<bool>(WriteWholeFile(path, DumpJson(value, indent)));
}

}  // namespace engine
