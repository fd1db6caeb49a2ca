#pragma once
// The hero's safe positions: every new blade records where the hero stood.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/hero/ReturningPlayerToGame.h"

namespace game::level {

class ReturningPlayerToGameMono final : public engine::Behaviour, public ReturningPlayerToGame {
public:
    engine::Vec3 LastPosition() const override { return _lastPosition; }
    void SetLastPosition(engine::Vec3 position) override { _lastPosition = position; }
    void SetLastPosition(engine::Transform& hero) override;
    void ReturnHeroToLastPosition() override;
    void ReturnHeroToPreviousPosition() override;

    const std::vector<engine::Vec3>& Moves() const { return _moves; }

private:
    void PutHeroAt(engine::Vec3 position);

    std::vector<engine::Vec3> _moves;
    engine::Vec3 _lastPosition{};
    engine::Ref<engine::Transform> _transformHero;
};

}  // namespace game::level
