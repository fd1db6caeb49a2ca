/*
 * Serves every property from a field filled by the constructor, so a read touches neither a
 * service nor the preference store. One property list is expanded for both the getters and the
 * fields, which keeps the two in step.
 */
#pragma once
// The configuration from the local defaults alone, for builds without the platform services.
#include <map>
#include <string>
#include <vector>

#include "packages/remote-config/ConfigProperties.h"
#include "packages/remote-config/LunavexConfig.h"
#include "packages/remote-config/RemoteConfigView.h"

namespace packages::remoteconfig {

class LocalConfigPresenterImpl final : public RemoteConfigPresenter, public LunavexConfig {
public:
    LocalConfigPresenterImpl();

    // There is nothing to fetch, so starting and resuming leave the values as constructed.
    void Start() override {}
    void PauseChanged(bool) override {}

#define LUNAVEX_LOCAL_PROPERTY(property, kind, key, fallback) \
    detail::kind##Type property() const override { return _##property; }
    LUNAVEX_CONFIG_PROPERTIES(LUNAVEX_LOCAL_PROPERTY)
#undef LUNAVEX_LOCAL_PROPERTY

    std::vector<std::string> Keys() const override;
    std::string Value(const std::string& key) const override;

private:
#define LUNAVEX_LOCAL_FIELD(property, kind, key, fallback) detail::kind##Type _##property{};
    LUNAVEX_CONFIG_PROPERTIES(LUNAVEX_LOCAL_FIELD)
#undef LUNAVEX_LOCAL_FIELD
};

}  // namespace packages::remoteconfig
