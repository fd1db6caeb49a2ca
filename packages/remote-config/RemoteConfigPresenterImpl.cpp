#include "packages/remote-config/RemoteConfigPresenterImpl.h"

#include "packages/remote-config/ConfigValueExtensions.h"
#include "packages/remote-config/DefaultConfigValues.h"

namespace packages::remoteconfig {

bool RemoteConfigPresenterImpl::ViewReady() const {
    const RemoteConfigView* view = _view.Get();
    return view != nullptr && view->Initialized();
}

void RemoteConfigPresenterImpl::Start() {
    // Issued together; their completions have nothing to do, and a failure keeps the values.
    _config->SetConfigSettings({.fetchTimeoutMilliseconds = 0, .minimumFetchIntervalMilliseconds = 0}, [] {});
    _config->SetDefaults(DefaultConfigValues::Defaults(), [] {});
    if (ViewReady()) _config->FetchAndActivate([](bool) {});
}

void RemoteConfigPresenterImpl::PauseChanged(bool pauseStatus) {
    if (!pauseStatus && ViewReady()) _config->FetchAndActivate([](bool) {});
}

platform::ConfigValue RemoteConfigPresenterImpl::Read(const char* key) const {
    platform::ConfigValue value = _config->GetValue(key);
    if (value.Source() == platform::ValueSource::Static) return DefaultConfigValues::AsValue(key);
    return value;
}

std::int32_t RemoteConfigPresenterImpl::ReadInt(const char* key) const {
    // The low 32 bits, as a narrowing of the 64-bit value.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(Read(key).LongValue())));
}

float RemoteConfigPresenterImpl::ReadFloat(const char* key, float fallback) const {
    return ConfigValueExtensions::FloatValue(Read(key), fallback);
}

bool RemoteConfigPresenterImpl::ReadBool(const char* key) const { return Read(key).BooleanValue(); }

std::string RemoteConfigPresenterImpl::ReadText(const char* key) const { return Read(key).StringValue(); }

#define LUNAVEX_READ_Int(key, fallback) ReadInt(key)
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

std::string RemoteConfigPresenterImpl::Value(const std::string& key) const { return Read(key.c_str()).StringValue(); }

}  // namespace packages::remoteconfig
