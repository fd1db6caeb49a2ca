/*
 * Keeps two lists in step, block lengths and running end positions, as the targets of a moving
 * row. Start draws them once, then Reroll replaces them on a timer while Follow eases the blocks
 * towards whatever they hold.
 */
#include "game/finish/ScalingFinish.h"

#include <cmath>

#include "game/finish/FinishReward.h"

namespace game::finish {

void ScalingFinish::CountSizes() {
    _blockSizes.clear();
    _blockPoses.clear();
    float sum = 0;
    for (std::size_t i = 0; i < _blocks.size(); ++i) {
        const float length = _random.Range(_minBlockLength, _maxBlockLength);
        _blockSizes.push_back(length);
        sum += length;
        _blockPoses.push_back(sum);
    }
    if (_blocks.empty()) return;
    if (sum == 0) {
        // Lengths of nothing cannot be stretched to the row: share it equally.
        const float each = _maxFinishLength / static_cast<float>(_blocks.size());
        for (std::size_t i = 0; i < _blocks.size(); ++i) {
            _blockSizes[i] = each;
            _blockPoses[i] = each * static_cast<float>(i + 1);
        }
        return;
    }
    // Stretches lengths and ends alike. Draws of 4 and 8 against a total of 60 give k = 5, so
    // lengths 20 and 40 with ends at 20 and 60.
    const float k = std::abs(_maxFinishLength / sum);
    for (float& size : _blockSizes) size *= k;
    for (float& pose : _blockPoses) pose *= k;
}

void ScalingFinish::Start() {
    _random.Seed(PlaceSeed(Object().Position()));
    CountSizes();
    StartRoutine(Reroll());
    StartRoutine(Follow());
}

engine::Routine ScalingFinish::Reroll() {
    for (;;) {
        co_await engine::Seconds(RerollSeconds);
        CountSizes();
    }
}

engine::Routine ScalingFinish::Follow() {
    for (;;) {
        // _blocks is public and may grow between draws; a block without a length yet waits for the
        // next draw.
        for (std::size_t i = 0; i < _blocks.size() && i < _blockSizes.size(); ++i) {
            engine::Transform* block = _blocks[i].Get();
            if (block == nullptr) continue;
            engine::Vec3 at = block->LocalPosition();
            // A block starts where the one before it ends, and the first stays at 0. Position and
            // scale use the same Ease, so blocks that touch keep touching while they move.
            at.x = i == 0 ? 0 : engine::Lerp(at.x, _blockPoses[i - 1], Ease);
            block->SetLocalPosition(at);
            engine::Vec3 scale = block->LocalScale();
            scale.x = engine::Lerp(scale.x, _blockSizes[i], Ease);
            block->SetLocalScale(scale);
        }
        co_await engine::NextFixedStep();
    }
}

}  // namespace game::finish
