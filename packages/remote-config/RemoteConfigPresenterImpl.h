#pragma once
// The live configuration: every read asks the remote-configuration service for the key's current
// value. A key the service has nothing for yet (before the defaults are registered, or when the
// platform services never become ready) reads as its local default, never as the service's zero.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "packages/remote-config/ConfigProperties.h"
#include "packages/remote-config/LunavexConfig.h"
#include "packages/remote-config/RemoteConfigView.h"
#include "platform/services/RemoteConfig.h"

namespace packages::remoteconfig {

class RemoteConfigPresenterImpl final : public RemoteConfigPresenter, public LunavexConfig {
public:
    RemoteConfigPresenterImpl(engine::Ref<RemoteConfigView> view, platform::RemoteConfig& config)
        : _config(&config), _view(std::move(view)) {}

    // Registers the settings and defaults and, when ready, fetches and activates.
    void Start() override;
    // On resume, when ready, fetches and activates again; nothing on pause.
    void PauseChanged(bool pauseStatus) override;

#define LUNAVEX_DECLARE_PROPERTY(property, kind, key, fallback) detail::kind##Type property() const override;
    LUNAVEX_CONFIG_PROPERTIES(LUNAVEX_DECLARE_PROPERTY)
#undef LUNAVEX_DECLARE_PROPERTY

    std::vector<std::string> Keys() const override;
    std::string Value(const std::string& key) const override;

    // Decided on first use: the build type does not change while the program runs.
    bool DistributionBuild() const;

private:
    bool ViewReady() const;
    platform::ConfigValue Read(const char* key) const;
    void LogRead(const char* key, const platform::ConfigValue& value) const;
    std::int32_t ReadInt(const char* key, std::int32_t fallback) const;
    float ReadFloat(const char* key, float fallback) const;
    bool ReadBool(const char* key) const;
    std::string ReadText(const char* key) const;

    platform::RemoteConfig* _config;  // a service of the world, alive as long as the scene
    engine::Ref<RemoteConfigView> _view;
    mutable std::optional<bool> _distributionBuild;
    // What a development build last logged per key, so a value read every frame is logged once.
    mutable std::map<std::string, std::pair<platform::ValueSource, std::string>, std::less<>> _logged;
};

}  // namespace packages::remoteconfig
