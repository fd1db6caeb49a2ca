#pragma once
// A finish row whose block heights are drawn anew every second and eased towards (their y scale).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace game::finish {

class GrowingFinish final : public engine::Behaviour {
public:
    static constexpr float Ease = 0.04f;
    static constexpr float RerollSeconds = 1;

    void Start() override;
    void CountSizes();
    const std::vector<float>& Sizes() const { return _blockSizes; }

    std::vector<engine::Ref<engine::Transform>> _blocks;
    float _maxBlockLong = 8;
    float _minBlockLong = 1;

private:
    engine::Routine Reroll();
    engine::Routine Follow();

    // Its own draws, so the row leaves the level's shared random sequence as it was.
    engine::RandomSource _random;
    std::vector<float> _blockSizes;
};

}  // namespace game::finish
