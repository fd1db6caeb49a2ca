#pragma once
// Starts the game-analytics service: on iOS after the tracking-authorisation answer, whatever it
// is; elsewhere at once. Then hooks it to the mediation service's ad impressions.
#include "engine/core/Component.h"

namespace packages::analytics {

class AnalyticsSdkStartScript final : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace packages::analytics
