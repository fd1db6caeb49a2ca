/*
 * Two physics callbacks drive the anvil: entering a trigger kills whatever carries an EnemyKill,
 * while a solid hit on the ground sounds the landing. Both go through Play, which stays silent
 * when Start found no sound object.
 */
#include "game/obstacles/AnvilFall.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/obstacles/EnemyKill.h"
#include "game/obstacles/InteractiveObstacleSound.h"

namespace game::obstacles {

void AnvilFall::Start() { _soundController = FindObstacleSound(); }

void AnvilFall::Play(int clip) {
    if (auto* sound = _soundController.Get()) sound->PlaySound(clip, HookVolume);
}

void AnvilFall::OnTriggerEnter(engine::Collider& other) {
    auto* enemy = other.Object().GetComponent<EnemyKill>();
    if (enemy == nullptr) return;
    // Kill ignores a repeat, but the shot below sounds again for each collider of an enemy that
    // the anvil meets.
    enemy->Kill();
    Play(InteractiveObstacleSound::CannonShot);
}

void AnvilFall::OnCollisionEnter(const engine::Collision& collision) {
    const engine::SceneObject* other = collision.object.Get();
    if (other == nullptr || !other->CompareTag("Ground") || _firstFall) return;
    Play(InteractiveObstacleSound::FallAnvil);
    _firstFall = true;
}

}  // namespace game::obstacles
