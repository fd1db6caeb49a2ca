/*
 * Resolves configuration values from two text tables, remote values first and registered defaults
 * second. SetDefaults turns typed defaults into text; FetchAndActivate schedules a read of a JSON
 * file on ServiceClock and, if it succeeds, replaces the remote table. GetValue wraps the text it
 * finds in a ConfigValue, which parses it only when a number or boolean is asked for.
 */
#include "platform/services/RemoteConfig.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/Json.h"
#include "platform/clock/ServiceClock.h"
#include "platform/settings/Settings.h"
#include "platform/service-log/ServiceLog.h"

namespace platform {

namespace {
constexpr ServiceLog kLog{"RemoteConfig"};
}  // namespace

std::string_view ToString(ValueSource source) {
    switch (source) {
        case ValueSource::Static: return "Static";
        case ValueSource::Default: return "Default";
        case ValueSource::Remote: return "Remote";
    }
    return "Static";
}

std::int64_t ConfigValue::LongValue() const {
    const char* first = _text.data();
    const char* last = first + _text.size();
    std::int64_t whole = 0;
    // The whole text must parse, hence the check on end: "12" returns here, while "2.9" stops at
    // the point and goes on to the decimal attempt, which gives 2. "12abc", " 12" and empty text
    // fail both and give 0.
    if (auto [end, error] = std::from_chars(first, last, whole); error == std::errc() && end == last) return whole;
    double number = 0;
    // Casting a double outside the 64-bit range is undefined, so the limit sits just below the
    // maximum of about 9.22e18. Text such as "9300000000000000000" overflows the integer parse,
    // arrives here as 9.3e18 and gives 0. from_chars also accepts "inf" and "nan", which isfinite
    // turns away.
    if (auto [end, error] = std::from_chars(first, last, number); error == std::errc() && end == last &&
                                                                   std::isfinite(number) && std::fabs(number) < 9.2e18) {
        return static_cast<std::int64_t>(number);
    }
    return 0;
}

bool ConfigValue::BooleanValue() const {
    std::string lower = _text;
    // Lowered by hand so the result doesn't depend on the locale. Spaces are kept, so "TRUE" is
    // true but " true" is false.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower == "true" || lower == "1" || lower == "yes" || lower == "on";
}

RemoteConfig& RemoteConfig::DefaultInstance() {
    return engine::World::Require().Service<RemoteConfig>();
}

std::string ToText(const DefaultValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // bool needs its own branch because std::to_chars has no usable bool overload.
            if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else {
                char buffer[32];
                const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
                // to_chars writes no terminating zero, so the end it returns sets the length. The
                // float 0.1f becomes "0.1".
                return std::string(buffer, result.ptr);
            }
        },
        value);
}

void RemoteConfig::SetConfigSettings(ConfigSettings settings, std::function<void()> completion) {
    kLog.Info("SetConfigSettings(timeout ", settings.fetchTimeoutMilliseconds,
                                  " ms, minimum interval ", settings.minimumFetchIntervalMilliseconds, " ms)");
    _settings = settings;
    if (completion) ServiceClock::Get().Post(0, std::move(completion));
}

void RemoteConfig::SetDefaults(const DefaultTable& defaults, std::function<void()> completion) {
    kLog.Info("SetDefaults(", defaults.size(), " keys)");
    for (const auto& [key, value] : defaults) {
        // Checked before the insert, so a key registered again takes the new text but keeps its
        // first place in the order.
        if (!_defaults.contains(key)) _defaultOrder.push_back(key);
        _defaults.insert_or_assign(key, ToText(value));
    }
    if (completion) ServiceClock::Get().Post(0, std::move(completion));
}

bool RemoteConfig::Fetch(std::map<std::string, std::string>& into) const {
    // Each failure returns before anything is written to the output map.
    if (_failFetch) {
        kLog.Info("fetch failed (scripted)");
        return false;
    }
    if (engine::Input::Reachability() == engine::NetworkReachability::NotReachable) {
        kLog.Info("fetch failed: network not reachable");
        return false;
    }
    const std::string path = Settings::Get(settings::kRemoteValuesFile);
    if (path.empty()) {
        kLog.Info("no remote values file is set; nothing fetched");
        return false;
    }
    const auto json = engine::ReadJsonFile(path);
    if (!json || !json->is_object()) {
        kLog.Error("remote values file ", path, " is missing or not a JSON object");
        return false;
    }
    for (const auto& [key, value] : json->items()) {
        // Texts as they are; numbers and booleans as their JSON text, which is locale-independent.
        into[key] = value.is_string() ? value.get<std::string>() : engine::DumpJson(value);
    }
    return true;
}

void RemoteConfig::FetchAndActivate(std::function<void(bool)> completion) {
    kLog.Info("FetchAndActivate");
    ++_fetchCount;
    // The scripted failure, the network state and the file are looked at when the delay is over,
    // not at the time of the call.
    ServiceClock::Get().Post(_fetchDelay, [this, completion = std::move(completion)] {
        std::map<std::string, std::string> fetched;
        const bool ok = Fetch(fetched);
        // Replaces the table rather than merging: if one fetch brings a and b and the next only a,
        // b falls back to its default. A failed fetch leaves the earlier values active.
        if (ok) _active = {fetched.begin(), fetched.end()};
        if (completion) completion(ok);
    });
}

ConfigValue RemoteConfig::GetValue(std::string_view key) const {
    if (auto it = _active.find(key); it != _active.end()) return {it->second, ValueSource::Remote};
    if (auto it = _defaults.find(key); it != _defaults.end()) return {it->second, ValueSource::Default};
    return {};
}

std::vector<std::string> RemoteConfig::Keys() const {
    std::vector<std::string> keys = _defaultOrder;
    for (const auto& [key, value] : _active) {
        // Skips keys already listed as defaults, so none appears twice. With defaults z, b and
        // remote keys a, b the result is z, b, a.
        if (!_defaults.contains(key)) keys.push_back(key);
    }
    return keys;
}

}  // namespace platform
