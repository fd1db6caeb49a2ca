/*
 * Replaces the sprite of an image found through the child named IconName, looking it up anew at
 * each call. Without that child or image it logs an error and changes nothing.
 */
#include "packages/screens/final/ShowingCurrentMissionIcon.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace packages::screens {

void ShowingCurrentMissionIcon::SetImage(const engine::ui::Sprite& image) {
    engine::SceneObject* icon = Object().FindChild(IconName);
    auto* target = icon ? icon->GetComponentInChildren<engine::ui::Image>(true) : nullptr;
    if (target == nullptr) {
        engine::Log::Error(engine::Cat("ShowingCurrentMissionIcon: no image under ", IconName));
        return;
    }
    target->sprite = image;
}

}  // namespace packages::screens
