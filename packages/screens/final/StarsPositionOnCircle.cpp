#include "packages/screens/final/StarsPositionOnCircle.h"

#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace packages::screens {

void StarsPositionOnCircle::SetStartPositionOnCircle() {
    const int count = Object().ChildCount();
    if (count == 0) return;
    // Whole degrees between stars: with a count that does not divide 360 a small gap closes the circle.
    const int degreesBetween = DegreesInCircle / count;
    for (int i = 0; i < count; ++i) {
        const float theta = std::numbers::pi_v<float> / 2 - static_cast<float>(degreesBetween) * std::numbers::pi_v<float> / 180 * static_cast<float>(i);
        const engine::Vec2 at{radius * std::cos(theta), radius * std::sin(theta)};
        engine::SceneObject& star = Object().Child(i);
        if (auto* rect = star.GetComponent<engine::ui::RectTransform>()) {
            rect->anchoredPosition = at;
        } else {
            star.SetLocalPosition({at.x, at.y, 0});
        }
    }
}

}  // namespace packages::screens
