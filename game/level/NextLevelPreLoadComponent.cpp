/*
 * Draws a composition index for a level and keeps it until the next draw. Awake finds the wrapper
 * and the store and draws for the current level, so NextLevel has an answer before anyone calls
 * GenerateNextLevelIndex, which draws again and can have the store load the result ahead.
 */
#include "game/level/NextLevelPreLoadComponent.h"

#include "engine/core/Random.h"
#include "game/level/LevelLoaderFactory.h"
#include "packages/screens/BaseGameWrapper.h"

namespace game::level {

const std::vector<int>& NextLevelPreLoadComponent::OrdinaryCandidates() {
    static const std::vector<int> candidates = [] {
        std::vector<int> out;
        // Of the 119 indexes from 0 to 118, the 17 crystal places 6, 13 up to 118 drop out and 102
        // remain.
        for (int i = 0; i <= LastDrawnIndex; ++i) {
            if (i % OrderOfCrystalLevels != OrderOfCrystalLevels - 1) out.push_back(i);
        }
        return out;
    }();
    return candidates;
}

void NextLevelPreLoadComponent::Awake() {
    _wrapper = GetComponent<packages::screens::BaseGameWrapper>();
    _levelLoader = &LevelLoaderFactory::Find();
    Draw(0);
}

void NextLevelPreLoadComponent::Draw(int delta) {
    // At level 13 a delta of 1 gives 14, a multiple of seven, so a crystal index is drawn.
    const int n = _wrapper->GetСurrentLevel() + delta;
    if (n % OrderOfCrystalLevels == 0) {
        _nextPreloadedLevelIndex = _crystalRushLevels[static_cast<std::size_t>(engine::Random::Range(0, 4))];
        return;
    }
    // A fresh generator per draw, seeded from the engine's source so late levels vary between runs.
    engine::RandomSource generator(engine::Random::NextU32());
    const std::vector<int>& candidates = OrdinaryCandidates();
    _nextPreloadedLevelIndex = candidates[static_cast<std::size_t>(generator.Range(0, static_cast<int>(candidates.size())))];
}

void NextLevelPreLoadComponent::GenerateNextLevelIndex(int delta, bool preload) {
    Draw(delta);
    if (preload) _levelLoader->PreLoad(_nextPreloadedLevelIndex, [](const LevelCompositionPtr&) {});
}

}  // namespace game::level
