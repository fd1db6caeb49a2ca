/*
 * Start finds the cube counter on the parent and hooks CutObject to the diamond's release event,
 * so picking up the diamond takes one cube off the obstacle's count.
 */
#include "game/obstacles/CutableDiamond.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/obstacles/Diamond.h"
#include "game/obstacles/ObstacleCubeCounter.h"
#include "game/obstacles/WeakListener.h"

namespace game::obstacles {

void CutableDiamond::Start() {
    if (engine::SceneObject* parent = Object().Parent()) _obstacleCubeCounter = parent->GetComponent<ObstacleCubeCounter>();
    auto* diamond = GetComponent<Diamond>();
    if (diamond == nullptr) {
        engine::Log::Error(engine::Cat("CutableDiamond on \"", Object().Name(), "\": no Diamond to listen to"));
        return;
    }
    ListenWhileAlive(diamond->ReleasedCrystal(), *this, &CutableDiamond::CutObject);
}

void CutableDiamond::CutObject() {
    // CutObject is public as well as bound to the event, so the flag keeps one crystal from being
    // taken off the count twice.
    if (_cut) return;
    _cut = true;
    if (auto* counter = _obstacleCubeCounter.Get()) counter->RemoveCube();
}

}  // namespace game::obstacles
