/*
 * Keeps the latest position apart from the list of recorded ones and moves the hero to either,
 * restoring the music first.
 */
#include "game/hero/ReturningPlayerToGameMono.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/sound/LoopEnable.h"

namespace game::level {

void ReturningPlayerToGameMono::SetLastPosition(engine::Transform& hero) {
    // The transform is kept too, so a later return moves this hero; the Vec3 overload sets neither
    // it nor the list.
    _transformHero = hero;
    _lastPosition = hero.Position();
    _moves.push_back(_lastPosition);
}

void ReturningPlayerToGameMono::ReturnHeroToLastPosition() {
    RestoreMusic();
    PutHeroAt(_lastPosition);
}

void ReturningPlayerToGameMono::ReturnHeroToPreviousPosition() {
    // With no recorded moves nothing happens, not even the music restart.
    if (_moves.empty()) return;
    // Takes the newest entry and removes it, so repeated calls walk back through the list.
    const engine::Vec3 previous = _moves.back();
    _moves.pop_back();
    RestoreMusic();
    PutHeroAt(previous);
}

void ReturningPlayerToGameMono::RestoreMusic() {
    if (!_loopEnable) {
        if (engine::SceneObject* handler = engine::Find(LoopHandlerName, true)) _loopEnable = handler->GetComponent<sound::LoopEnable>();
    }
    if (auto* loop = _loopEnable.Get()) loop->PlayLoopWithSoundSettings();
}

void ReturningPlayerToGameMono::PutHeroAt(engine::Vec3 position) {
    // Nothing recorded yet: the hero is this object.
    engine::Transform& hero = _transformHero ? *_transformHero : Object();
    // Rotation is reset too, so the hero stands upright however it fell.
    hero.SetPositionAndRotation(position, engine::Quat::Identity());
}

}  // namespace game::level
