#include "game/obstacles/FailMovePlatform.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/hero/ReturningPlayerToGame.h"
#include "game/obstacles/ObstacleContacts.h"

namespace game::obstacles {

void FailMovePlatform::Start() {
    if (engine::SceneObject* hero = engine::Find("Hero")) {
        _returningPlayerToGame = hero->GetComponent<level::ReturningPlayerToGame>();
    }
}

void FailMovePlatform::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& object = other.Object();
    if (HeroOf(object) != nullptr && !_first) {
        auto* memory = _returningPlayerToGame.Get();
        if (memory != nullptr && dotRespawn) memory->SetLastPosition(dotRespawn->Position());
        _first = true;
    }
    // The blade's root, not one of its parts: a part taken off the root would break the blade.
    if (level::Stick* blade = BladeOf(object)) blade->Object().SetParent(nullptr);
}

}  // namespace game::obstacles
