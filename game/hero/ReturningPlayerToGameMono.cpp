#include "game/hero/ReturningPlayerToGameMono.h"

#include "engine/core/SceneObject.h"

namespace game::level {

void ReturningPlayerToGameMono::SetLastPosition(engine::Transform& hero) {
    _transformHero = hero;
    _lastPosition = hero.Position();
    _moves.push_back(_lastPosition);
}

void ReturningPlayerToGameMono::ReturnHeroToLastPosition() { PutHeroAt(_lastPosition); }

void ReturningPlayerToGameMono::ReturnHeroToPreviousPosition() {
    if (_moves.empty()) return;
    const engine::Vec3 previous = _moves.back();
    _moves.pop_back();
    PutHeroAt(previous);
}

void ReturningPlayerToGameMono::PutHeroAt(engine::Vec3 position) {
    // Nothing recorded yet: the hero is this object.
    engine::Transform& hero = _transformHero ? *_transformHero : Object();
    hero.SetPositionAndRotation(position, engine::Quat::Identity());
}

}  // namespace game::level
