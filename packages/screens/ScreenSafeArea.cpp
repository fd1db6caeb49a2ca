/*
 * Turns the safe area from pixels into anchor fractions for one screen rect, once, when the
 * component awakes. On the screens manager's object Awake does nothing; there SetToChildScreens
 * hands a component to the child screens and then removes its own.
 */
#include "packages/screens/ScreenSafeArea.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/LunaVexScreensName.h"

namespace packages::screens {

void ScreenSafeArea::Awake() {
    if (GetComponent<LunaVexScreensManager>() != nullptr) return;
    auto* self = GetComponent<engine::ui::RectTransform>();
    if (self == nullptr) throw std::invalid_argument("self rect not found");
    ApplySafeArea(*self);
}

void ScreenSafeArea::ApplySafeArea(engine::ui::RectTransform& panel) const {
    const engine::Rect area = engine::Screen::SafeArea();
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // A screen without size would make the divisions below meaningless, so the authored anchors
    // stay.
    if (width <= 0 || height <= 0) return;
    // On a screen 1000 wide, an area from x = 50 with width 900 gives anchors 0.05 and 0.95. A
    // side switched off keeps its authored anchor.
    panel.anchorMin = {area.x / width, _SafeButtom ? area.y / height : panel.anchorMin.y};
    panel.anchorMax = {(area.x + area.width) / width, _SafeTop ? (area.y + area.height) / height : panel.anchorMax.y};
}

void ScreenSafeArea::SetToChildScreens() {
    for (int i = 0; i < Object().ChildCount(); ++i) {
        engine::SceneObject& child = Object().Child(i);
        // Skipping children that already have the component keeps their own top and bottom
        // settings.
        if (child.GetComponent<engine::ui::RectTransform>() == nullptr || child.GetComponent<ScreenSafeArea>() != nullptr ||
            child.Name() == LunaVexScreensName::ReusableUI) {
            continue;
        }
        child.AddComponent<ScreenSafeArea>();
        engine::Log::Info("SafeArea added to" + child.Name());
    }
    engine::Destroy(*this);
}

}  // namespace packages::screens
