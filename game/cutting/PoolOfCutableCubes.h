#pragma once
// Cubes made once at start on "PoolOfCubes" and lent to baked blocks, so a level does not build
// thousands of cubes while it plays.
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace game::level {

class PoolOfCutableCubes final : public engine::Behaviour {
public:
    PoolOfCutableCubes() = default;
    PoolOfCutableCubes(engine::Template cubeObject, int startCount)
        : _cubeObject(std::move(cubeObject)), _startCount(startCount) {}

    void Start() override;

    // A stored cube that is free (inactive), or a new one that is destroyed after its cut.
    engine::SceneObject& GetCube();
    // Gives a cut cube back: reset to a waiting cube, inactive, under the pool again.
    static void RevertCube(engine::SceneObject& cube);

    int CurrentCount() const { return _currentCount; }
    int StoredCount() const { return static_cast<int>(_instantiatedCubes.size()); }

private:
    engine::SceneObject& MakeCube();
    void MarkFree(int index);

    std::vector<engine::Ref<engine::SceneObject>> _instantiatedCubes;
    // The stored cubes waiting to be lent, as a min-heap of their places in _instantiatedCubes: a request
    // takes the earliest made, as a scan from the start would, without visiting the lent ones.
    std::vector<int> _free;
    std::vector<bool> _isFree;
    std::unordered_map<const engine::SceneObject*, int> _places;
    engine::Template _cubeObject;
    int _startCount = 0;
    int _currentCount = 0;
    bool _filled = false;
};

}  // namespace game::level
