#pragma once
// Cubes made once at start on "PoolOfCubes" and lent to baked blocks, so a level does not build
// thousands of cubes while it plays.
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

    std::vector<engine::Ref<engine::SceneObject>> _instantiatedCubes;
    engine::Template _cubeObject;
    int _startCount = 0;
    int _currentCount = 0;
    bool _filled = false;
};

}  // namespace game::level
