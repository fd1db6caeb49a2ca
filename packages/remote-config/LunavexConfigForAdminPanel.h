#pragma once
// The configuration outside distribution builds: a value stored in the preference store under the
// key's name wins over the live value, so the admin panel can override any of them on a device.
#include <memory>
#include <string>
#include <vector>

#include "packages/remote-config/ConfigProperties.h"
#include "packages/remote-config/LunavexConfig.h"

namespace packages::remoteconfig {

class LunavexConfigForAdminPanel final : public LunavexConfig {
public:
    explicit LunavexConfigForAdminPanel(std::shared_ptr<const LunavexConfig> remoteConfigPresenter)
        : _remoteConfigPresenter(std::move(remoteConfigPresenter)) {}

    // Each read takes the live value first (so its faults are reported), then the override.
#define LUNAVEX_DECLARE_OVERRIDE(property, kind, key, fallback) \
    detail::kind##Type property() const override;           \
    void property(const detail::kind##Type& value);
    LUNAVEX_CONFIG_PROPERTIES(LUNAVEX_DECLARE_OVERRIDE)
#undef LUNAVEX_DECLARE_OVERRIDE

    // Nothing is listed, so nothing is reported from a device that may carry overrides.
    std::vector<std::string> Keys() const override { return {}; }
    std::string Value(const std::string&) const override { return "0"; }

private:
    std::shared_ptr<const LunavexConfig> _remoteConfigPresenter;
};

}  // namespace packages::remoteconfig
