#pragma once
#include "engine/core/Core.h"

namespace packages::diagnostics {

// Sets the application's target frame rate to 60 when created.
class FPSSettings final : public engine::Behaviour {
public:
    static constexpr int kTargetFrameRate = 60;
    void Awake() override { engine::Time::SetTargetFrameRate(kTargetFrameRate); }
};

}  // namespace packages::diagnostics
