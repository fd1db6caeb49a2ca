/*
 * Stores a block's cube layout as parallel arrays and rebuilds the block from pooled cubes.
 * GetInformationAboutCubes captures a layout through Add, and Awake replays it, so the layout has
 * to be in place before Awake runs. Entry i of the five arrays describes one cube.
 */
#include "game/cutting/CubesInfo.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/cutting/CutableObject.h"
#include "game/cutting/FinderDeepChildren.h"
#include "game/cutting/PoolOfCutableCubes.h"

namespace game::level {

void CubesInfo::Add(const CubePlace& place) {
    _cubeParent.push_back(place.parent);
    _cubesPosition.push_back(place.position);
    _cubesRotation.push_back(place.rotation);
    _cubesScale.push_back(place.scale);
    _cloningNeeded.push_back(place.cloningNeeded);
}

void CubesInfo::GetInformationAboutCubes() {
    _cubeParent.clear();
    _cubesPosition.clear();
    _cubesRotation.clear();
    _cubesScale.clear();
    _cloningNeeded.clear();
    // The search skips inactive objects, so a hidden cube drops out of the stored layout.
    for (CutableObject* cube : FinderDeepChildren::FindDeepChild(Object())) {
        const engine::SceneObject& object = cube->Object();
        Add({object.Parent(), object.LocalPosition(), object.LocalRotation(), object.LocalScale(), cube->cloningNeeded});
    }
}

void CubesInfo::Awake() {
    engine::SceneObject* poolObject = engine::Find("PoolOfCubes");
    _pool = poolObject ? poolObject->GetComponent<PoolOfCutableCubes>() : nullptr;
    if (!_pool) {
        engine::Log::Error(engine::Cat("CubesInfo on \"", Object().Name(), "\": no PoolOfCubes, its ", Count(),
                                       " cubes are not built"));
        return;
    }
    for (std::size_t i = 0; i < _cubeParent.size(); ++i) {
        engine::Transform* parent = _cubeParent[i].Get();
        engine::SceneObject& cube = _pool->GetCube();
        // A parent that is gone falls back to the block itself. Parenting comes before the local
        // pose, which is relative to that parent.
        cube.SetParent(parent != nullptr ? parent : &Object(), false);
        cube.SetLocalPosition(_cubesPosition[i]);
        cube.SetLocalRotation(_cubesRotation[i]);
        cube.SetLocalScale(_cubesScale[i]);
        if (auto* cutable = cube.GetComponent<CutableObject>()) {
            // One stored flag drives both settings: a cube that leaves a half behind also keeps it
            // under its parent.
            cutable->SetStayInParent(_cloningNeeded[i]);
            cutable->SetCloningNeeded(_cloningNeeded[i]);
        }
        // Activated last, because a reused cube registers in OnEnable and climbs its parents to
        // find the obstacle counter.
        cube.SetActive(true);
    }
}

}  // namespace game::level
