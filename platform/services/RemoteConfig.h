#pragma once
// Stand-in for the platform-services SDK's remote configuration: defaults registered by the game,
// remote values fetched from a local JSON file named by the setting "remoteValuesFile" (none by
// default) and activated together. Completions run on the main thread through the service clock,
// after the call that asked returns. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/World.h"

namespace platform {

enum class ValueSource { Static, Default, Remote };
std::string_view ToString(ValueSource source);

// A value as the service keeps it: text, read as the caller needs it.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : _text(std::move(text)), _source(source) {}

    const std::string& StringValue() const { return _text; }
    // Decimal integer text, else a decimal number truncated towards zero, else 0.
    std::int64_t LongValue() const;
    // "true", "1", "yes", "on" (any ASCII case) are true; anything else is false.
    bool BooleanValue() const;
    ValueSource Source() const { return _source; }

private:
    std::string _text;
    ValueSource _source = ValueSource::Static;
};

using DefaultValue = std::variant<std::int32_t, float, bool, std::string>;
using DefaultTable = std::vector<std::pair<std::string, DefaultValue>>;
// The text the service keeps for a default: "true"/"false", numbers in their shortest exact form.
std::string ToText(const DefaultValue& value);

struct ConfigSettings {
    std::uint64_t fetchTimeoutMilliseconds = 60000;
    std::uint64_t minimumFetchIntervalMilliseconds = 43200000;
};

class RemoteConfig final : public engine::Subsystem {
public:
    // The instance of the current world, added to it when it has none yet.
    static RemoteConfig& DefaultInstance();

    void SetConfigSettings(ConfigSettings settings, std::function<void()> completion = {});
    void SetDefaults(const DefaultTable& defaults, std::function<void()> completion = {});
    // Reads the remote values and activates them; completes with false (values unchanged) when
    // no file is set, the network is unreachable, or the file is missing or not a JSON object.
    void FetchAndActivate(std::function<void(bool)> completion = {});

    // A remote value once activated, else the registered default, else an empty static value.
    ConfigValue GetValue(std::string_view key) const;
    // Registered keys in their order, then keys only the remote side has, sorted.
    std::vector<std::string> Keys() const;

    // Scripting and inspection.
    void ScriptFetchDelay(double seconds) { _fetchDelay = seconds; }
    void ScriptFetchFailure(bool fail) { _failFetch = fail; }
    int FetchCount() const { return _fetchCount; }
    ConfigSettings Settings() const { return _settings; }

private:
    bool Fetch(std::map<std::string, std::string>& into) const;

    ConfigSettings _settings;
    std::vector<std::string> _defaultOrder;
    std::map<std::string, std::string, std::less<>> _defaults;
    std::map<std::string, std::string, std::less<>> _active;
    double _fetchDelay = 0.25;
    bool _failFetch = false;
    int _fetchCount = 0;
};

}  // namespace platform
