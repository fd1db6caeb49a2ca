#pragma once
// How the game sees the level store: compositions made available by index, cached once loaded.
#include <functional>
#include <vector>

#include "game/level/LevelComposition.h"

namespace game::level {

class LevelLoader {
public:
    using Action = std::function<void(const LevelCompositionPtr&)>;
    using ManyAction = std::function<void(const std::vector<LevelCompositionPtr>&)>;

    virtual ~LevelLoader() = default;
    // Runs the action before returning when the composition is cached, else on a later frame. A
    // composition that cannot be built (its asset missing or not a level) reaches the action as null.
    virtual void PreLoad(int index, Action action) = 0;
    // The array is in order of arrival.
    virtual void PreLoad(const std::vector<int>& indexes, ManyAction action) = 0;
    virtual LevelCompositionPtr Get(int index) = 0;
    virtual int Count() const = 0;
};

}  // namespace game::level
