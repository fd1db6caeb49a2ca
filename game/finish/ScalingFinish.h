#pragma once
// A finish row whose block lengths are drawn anew every second and eased towards, always spanning the
// same total length. Each block's pivot is at its left end and its length is its x scale.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace game::finish {

class ScalingFinish final : public engine::Behaviour {
public:
    static constexpr float Ease = 0.1f;
    static constexpr float RerollSeconds = 1;

    void Start() override;
    // Draws the lengths; they always add up to `_maxFinishLength`.
    void CountSizes();

    const std::vector<float>& Sizes() const { return _blockSizes; }
    const std::vector<float>& Ends() const { return _blockPoses; }

    std::vector<engine::Ref<engine::Transform>> _blocks;
    float _maxFinishLength = 60;
    float _maxBlockLength = 12;
    float _minBlockLength = 3;

private:
    engine::Routine Reroll();
    engine::Routine Follow();

    // Its own draws, so the row leaves the level's shared random sequence as it was.
    engine::RandomSource _random;
    std::vector<float> _blockSizes;
    std::vector<float> _blockPoses;
};

}  // namespace game::finish
