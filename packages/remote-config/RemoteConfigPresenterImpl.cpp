/*
 * Turns the service's raw values into typed properties. Each property getter goes through Read,
 * which substitutes the local default when the service has nothing and logs changes outside
 * distribution builds; numbers are then checked against their key's range. Start and PauseChanged
 * refresh the service's values, and since none are cached here, the next read sees whatever the
 * service then holds.
 */
#include "packages/remote-config/RemoteConfigPresenterImpl.h"

#include "engine/core/Log.h"
#include "packages/build-info/BuildManifestProvider.h"
#include "packages/remote-config/ConfigRanges.h"
#include "packages/remote-config/ConfigValueExtensions.h"
#include "packages/remote-config/DefaultConfigValues.h"

namespace packages::remoteconfig {

bool RemoteConfigPresenterImpl::ViewReady() const {
    const RemoteConfigView* view = _view.Get();
    // The view is a scene component that may already be gone; that counts as not ready.
    return view != nullptr && view->Initialized();
}

void RemoteConfigPresenterImpl::Start() {
    // Issued together; their completions have nothing to do, and a failure keeps the values.
    _config->SetConfigSettings({.fetchTimeoutMilliseconds = 0, .minimumFetchIntervalMilliseconds = 0}, [] {});
    _config->SetDefaults(DefaultConfigValues::Defaults(), [] {});
    // Settings and defaults are registered even when the view is not ready; only the fetch depends
    // on it.
    if (ViewReady()) _config->FetchAndActivate([](bool) {});
}

void RemoteConfigPresenterImpl::PauseChanged(bool pauseStatus) {
    if (!pauseStatus && ViewReady()) _config->FetchAndActivate([](bool) {});
}

namespace {

// A number outside its key's range reads as the default, with a warning naming both.
template <typename Number>
Number InRange(const char* key, Number value, Number fallback) {
    // A key without a range entry passes unchecked. The conversion to double is exact for both
    // 32-bit integers and floats, so the comparison sees the same number.
    const auto range = ConfigRanges::Find(key);
    if (!range || range->Contains(static_cast<double>(value))) return value;
    engine::Log::Warning(engine::Cat("The configuration value ", value, " of \"", key, "\" is outside ", range->minimum,
                                     " to ", range->maximum, "; the default ", fallback, " is used instead"));
    return fallback;
}

}  // namespace

bool RemoteConfigPresenterImpl::DistributionBuild() const {
    if (!_distributionBuild) _distributionBuild = buildinfo::BuildManifestProvider::IsDistributionBuild();
    return *_distributionBuild;
}

platform::ConfigValue RemoteConfigPresenterImpl::Read(const char* key) const {
    platform::ConfigValue value = _config->GetValue(key);
    // Static means the service has neither a fetched value nor a registered default. For a key the
    // local table does not know either, the result stays empty and Static.
    if (value.Source() == platform::ValueSource::Static) value = DefaultConfigValues::AsValue(key);
    if (!DistributionBuild()) LogRead(key, value);
    return value;
}

void RemoteConfigPresenterImpl::LogRead(const char* key, const platform::ConfigValue& value) const {
    const auto it = _logged.find(std::string_view(key));
    // Logs again whenever the source or the text differs from the last logged pair, so a value
    // going from 1 to 2 and back to 1 is logged three times.
    if (it != _logged.end() && it->second.first == value.Source() && it->second.second == value.StringValue()) return;
    _logged.insert_or_assign(key, std::pair(value.Source(), value.StringValue()));
    engine::Log::Info(engine::Cat("Source: ", platform::ToString(value.Source())));
    engine::Log::Info(engine::Cat("Value: ", value.StringValue()));
}

// Narrowing comes before the range check: a service value of 4294967301, which is 2^32 + 5,
// becomes 5, and 5 is what gets checked.
std::int32_t RemoteConfigPresenterImpl::ReadInt(const char* key, std::int32_t fallback) const {
    // The low 32 bits, as a narrowing of the 64-bit value.
    const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(Read(key).LongValue())));
    return InRange(key, value, fallback);
}

float RemoteConfigPresenterImpl::ReadFloat(const char* key, float fallback) const {
    return InRange(key, ConfigValueExtensions::FloatValue(Read(key), fallback), fallback);
}

bool RemoteConfigPresenterImpl::ReadBool(const char* key) const { return Read(key).BooleanValue(); }

std::string RemoteConfigPresenterImpl::ReadText(const char* key) const { return Read(key).StringValue(); }

// The kind of a property is pasted onto LUNAVEX_READ_, so Float selects ReadFloat. Bool and Text
// drop the fallback because they have no range check; Read still supplies their local default.
#define LUNAVEX_READ_Int(key, fallback) ReadInt(key, fallback)
#define LUNAVEX_READ_Float(key, fallback) ReadFloat(key, fallback)
#define LUNAVEX_READ_Bool(key, fallback) ReadBool(key)
#define LUNAVEX_READ_Text(key, fallback) ReadText(key)
#define LUNAVEX_DEFINE_PROPERTY(property, kind, key, fallback)                  \
    detail::kind##Type RemoteConfigPresenterImpl::property() const {         \
        return LUNAVEX_READ_##kind(LunavexConfigValues::key, fallback);         \
    }
LUNAVEX_CONFIG_PROPERTIES(LUNAVEX_DEFINE_PROPERTY)
#undef LUNAVEX_DEFINE_PROPERTY

std::vector<std::string> RemoteConfigPresenterImpl::Keys() const { return _config->Keys(); }

// Goes through Read, so asking for text also falls back to the local default and logs as the typed
// getters do.
std::string RemoteConfigPresenterImpl::Value(const std::string& key) const { return Read(key.c_str()).StringValue(); }

}  // namespace packages::remoteconfig
