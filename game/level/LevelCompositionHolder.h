#pragma once
// Sits on the root of each loadable level object and carries its composition.
#include "engine/core/Component.h"
#include "game/level/LevelComposition.h"

namespace game::level {

class LevelCompositionHolder final : public engine::Behaviour {
public:
    LevelCompositionHolder() = default;
    explicit LevelCompositionHolder(LevelCompositionPtr composition) : levelComposition(std::move(composition)) {}
    const LevelCompositionPtr& Composition() const { return levelComposition; }

    LevelCompositionPtr levelComposition;
};

}  // namespace game::level
