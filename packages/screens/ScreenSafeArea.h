#pragma once
// Fits a screen rect to the device's safe area: left and right always, top and bottom when asked.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
}

namespace packages::screens {

class ScreenSafeArea final : public engine::Behaviour {
public:
    bool _SafeTop = true;
    bool _SafeButtom = true;

    void Awake() override;
    void ApplySafeArea(engine::ui::RectTransform& panel) const;
    // Authoring, on the screens manager's object: gives every screen root but "ReusableUI" its own.
    void SetToChildScreens();
};

}  // namespace packages::screens
