/*
 * Turns each event into one line of JSON and appends it to the journal file, rotating the file
 * first if it has grown too large. The file is opened and closed on every call, so no stream is
 * kept between events.
 */
#include "packages/analytics/AnalyticsJournal.h"

#include <fstream>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/FileRotation.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace packages::analytics {
namespace {

using OrderedJson = nlohmann::ordered_json;

OrderedJson ToJson(const platform::AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> OrderedJson {
            using T = std::decay_t<decltype(v)>;
            // An empty value holds nothing to convert, so it is written as JSON null and the
            // parameter keeps its place in the list.
            if constexpr (std::is_same_v<T, std::monostate>) return nullptr;
            else return OrderedJson(v);
        },
        value);
}

// Returns a reference so that SetLimit can assign through it; the static inside is set up on first
// use.
std::uintmax_t& Limit() {
    static std::uintmax_t limit = AnalyticsJournal::kDefaultLimit;
    return limit;
}

}  // namespace

void AnalyticsJournal::SetLimit(std::uintmax_t bytes) { Limit() = bytes; }

std::filesystem::path AnalyticsJournal::Path() { return engine::DataFolder::Path() / FileName; }

void AnalyticsJournal::Append(std::string_view backend, std::string_view name,
                              const platform::AnalyticsParameters& params) {
    // Pairs in the order sent, not an object: a back-end may receive two parameters of one name.
    OrderedJson line = OrderedJson::object();
    line["backend"] = std::string(backend);
    line["name"] = std::string(name);
    OrderedJson pairs = OrderedJson::array();
    // A parameter "level" with value 5 becomes ["level",5].
    for (const auto& p : params) pairs.push_back(OrderedJson::array({p.name, ToJson(p.value)}));
    line["params"] = std::move(pairs);

    const auto path = Path();
    // Indent -1 keeps the JSON on one line, and the replace handler swaps invalid UTF-8 for a
    // replacement character where dump would otherwise throw.
    const std::string text = line.dump(-1, ' ', false, OrderedJson::error_handler_t::replace) + '\n';
    // Runs before the file is opened and is given the size of the coming line, newline included.
    engine::RotateWhenFull(path, Limit(), text.size());
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << text;
    // Flushed before the check, so a failure while writing out the buffer is noticed as well.
    out.flush();
    if (!out) engine::Log::Error(engine::Cat("Analytics journal: cannot append to ", path.string()));
}

}  // namespace packages::analytics
