#pragma once
// What the FPS counter needs of its panel.
#include <string>

#include "engine/core/Math.h"

namespace packages::diagnostics {

class FPSView {
public:
    virtual ~FPSView() = default;
    // The last frame's duration in seconds, unaffected by the time scale.
    virtual float UnscaledDeltaTime() const = 0;
    virtual void Deactivate() = 0;
    virtual void DisplayHighestFPSLabel(const std::string& fps, engine::Color color) = 0;
    virtual void DisplayAverageFPSLabel(const std::string& fps, engine::Color color) = 0;
    virtual void DisplayLowestFPSLabel(const std::string& fps, engine::Color color) = 0;
};

class FPSCounterPresenter {
public:
    virtual ~FPSCounterPresenter() = default;
    virtual void Update() = 0;
    virtual void OnClick() = 0;
};

}  // namespace packages::diagnostics
