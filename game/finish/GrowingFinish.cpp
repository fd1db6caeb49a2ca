/*
 * Keeps a row of blocks changing height with two endless routines that share _blockSizes: Reroll
 * replaces the targets, and Follow eases each block's y scale to the target of the same index.
 */
#include "game/finish/GrowingFinish.h"

#include "game/finish/FinishReward.h"

namespace game::finish {

void GrowingFinish::CountSizes() {
    _blockSizes.clear();
    for (std::size_t i = 0; i < _blocks.size(); ++i) _blockSizes.push_back(_random.Range(_minBlockLong, _maxBlockLong));
}

void GrowingFinish::Start() {
    // Seeded before the first draw, and the sizes are drawn before Follow starts, so it has
    // targets at once.
    _random.Seed(PlaceSeed(Object().Position()));
    CountSizes();
    StartRoutine(Reroll());
    StartRoutine(Follow());
}

engine::Routine GrowingFinish::Reroll() {
    for (;;) {
        co_await engine::Seconds(RerollSeconds);
        CountSizes();
    }
}

engine::Routine GrowingFinish::Follow() {
    for (;;) {
        for (std::size_t i = 0; i < _blocks.size() && i < _blockSizes.size(); ++i) {
            engine::Transform* block = _blocks[i].Get();
            if (block == nullptr) continue;
            engine::Vec3 scale = block->LocalScale();
            // From 1 towards 8, the first step gives 1.28.
            scale.y = engine::Lerp(scale.y, _blockSizes[i], Ease);
            block->SetLocalScale(scale);
        }
        co_await engine::NextFixedStep();
    }
}

}  // namespace game::finish
