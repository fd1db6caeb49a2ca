#pragma once
// The hero's safe positions: every new blade records where the hero stood. Putting the hero back
// also switches the music back on as the sound setting says (a fail stopped it).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/hero/ReturningPlayerToGame.h"

namespace game::sound {
class LoopEnable;
}

namespace game::level {

class ReturningPlayerToGameMono final : public engine::Behaviour, public ReturningPlayerToGame {
public:
    engine::Vec3 LastPosition() const override { return _lastPosition; }
    void SetLastPosition(engine::Vec3 position) override { _lastPosition = position; }
    void SetLastPosition(engine::Transform& hero) override;
    void ReturnHeroToLastPosition() override;
    void ReturnHeroToPreviousPosition() override;

    const std::vector<engine::Vec3>& Moves() const { return _moves; }

    static constexpr const char* LoopHandlerName = "LoopHandler";

private:
    void PutHeroAt(engine::Vec3 position);
    void RestoreMusic();

    std::vector<engine::Vec3> _moves;
    engine::Vec3 _lastPosition{};
    engine::Ref<engine::Transform> _transformHero;
    engine::Ref<sound::LoopEnable> _loopEnable;
};

}  // namespace game::level
