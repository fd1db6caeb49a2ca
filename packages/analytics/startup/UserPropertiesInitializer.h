#pragma once
// Reports every configuration value as a product-analytics user property, 360 physics steps after
// start, unless product analytics is switched off.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "packages/remote-config/LunavexConfig.h"

namespace packages::analytics {

class UserPropertiesInitializer final : public engine::Behaviour {
public:
    static constexpr int DelayFixedSteps = 360;

    void Start() override;

private:
    engine::Routine ReportAfterDelay();

    std::shared_ptr<remoteconfig::LunavexConfig> _lunavexConfig;
};

}  // namespace packages::analytics
