/*
 * On start, copies the first picture of the sprint counter, found by object name, onto the mission
 * icon next to it. If either one is missing, it logs an error and does nothing more.
 */
#include "game/ui/ChangerMissionIcon.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/ui/ISprintImages.h"
#include "packages/screens/final/ShowingCurrentMissionIcon.h"

namespace game::ui {

void ChangerMissionIcon::Start() {
    auto* icon = GetComponent<packages::screens::ShowingCurrentMissionIcon>();
    const engine::SceneObject* sprints = engine::Find(SprintsProgressName, true);
    const engine::Ref<ISprintImages> images = sprints ? sprints->GetInterface<ISprintImages>() : nullptr;
    if (icon == nullptr || !images) {
        engine::Log::Error("ChangerMissionIcon: no mission icon or no sprint counter; the icon stays as authored");
        return;
    }
    // FirstImage may hold no sprite; the icon then keeps its authored picture, without an error.
    if (const auto sprite = images->FirstImage()) icon->SetImage(*sprite);
}

}  // namespace game::ui
