#pragma once
// The next-level chooser on "LevelCompositionLoader": on every seventh level one of the authored
// crystal-rush compositions, otherwise any other authored composition, drawn at random.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/LevelLoader.h"
#include "game/level/NextLevelPreload.h"

namespace packages::screens {
class BaseGameWrapper;
}

namespace game::level {

class NextLevelPreLoadComponent final : public engine::Behaviour, public NextLevelPreload {
public:
    static constexpr int OrderOfCrystalLevels = 7;
    static constexpr int LastDrawnIndex = 118;

    void Awake() override;

    int NextLevel() const override { return _nextPreloadedLevelIndex; }
    void GenerateNextLevelIndex(int delta, bool preload = true) override;

    // The indexes a non-crystal draw picks from, ascending.
    static const std::vector<int>& OrdinaryCandidates();
    const std::array<int, 4>& CrystalRushLevels() const { return _crystalRushLevels; }

private:
    void Draw(int delta);

    engine::Ref<LevelLoader> _levelLoader;
    int _nextPreloadedLevelIndex = 0;
    engine::Ref<packages::screens::BaseGameWrapper> _wrapper;
    std::array<int, 4> _crystalRushLevels{6, 13, 20, 27};
};

}  // namespace game::level
