#pragma once
// A block whose cubes are stored as data and taken from the pool when the block is created.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game::level {

class PoolOfCutableCubes;

class CubesInfo final : public engine::Behaviour {
public:
    struct CubePlace {
        engine::Ref<engine::Transform> parent;
        engine::Vec3 position;
        engine::Quat rotation;
        engine::Vec3 scale{1, 1, 1};
        bool cloningNeeded = false;
    };

    CubesInfo() = default;
    // The layout is known before the block is created, so Awake can take the cubes from the pool.
    explicit CubesInfo(const std::vector<CubePlace>& places) {
        for (const auto& place : places) Add(place);
    }

    void Awake() override;

    // Records the layout of the cubes now under the block, replacing what was stored.
    void GetInformationAboutCubes();
    void Add(const CubePlace& place);

    int Count() const { return static_cast<int>(_cubeParent.size()); }

private:
    std::vector<engine::Ref<engine::Transform>> _cubeParent;
    std::vector<engine::Vec3> _cubesPosition;
    std::vector<engine::Quat> _cubesRotation;
    std::vector<engine::Vec3> _cubesScale;
    std::vector<bool> _cloningNeeded;
    engine::Ref<PoolOfCutableCubes> _pool;
};

}  // namespace game::level
