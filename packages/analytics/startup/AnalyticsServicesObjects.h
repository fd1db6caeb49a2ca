#pragma once
// The analytics objects of the loading scene, created once per run and kept across scene loads:
// "AnalyticsManager" (platform-services readiness, the analytics settings and the facade) and the
// start-up objects of attribution, game analytics, the social SDK and the configuration report.
namespace engine {
class SceneObject;
}

namespace packages::analytics {

struct AnalyticsServicesSettings {
    bool enableLogs = true;
    bool productAnalyticsDisabled = false;
};

class AnalyticsServicesObjects {
public:
    // Creates what is missing; a second load of the loading scene finds them kept and adds nothing.
    // The product-analytics key is read from the settings (platform::settings::kProductAnalyticsKey).
    // The configuration report needs the remote configuration's object, created before this.
    static engine::SceneObject& Create(const AnalyticsServicesSettings& settings = {});
};

}  // namespace packages::analytics
