/*
 * The tag itself records progress: an empty or already untagged entry is skipped, so successive
 * calls work down the list.
 */
#include "game/obstacles/KillDeadZone.h"

namespace game::obstacles {

void KillDeadZone::KillDeadthZone() {
    for (auto& fail : _failObjects) {
        engine::SceneObject* object = fail.Get();
        if (object == nullptr || !object->CompareTag("Fail")) continue;
        object->SetTag("Untagged");
        return;
    }
}

}  // namespace game::obstacles
