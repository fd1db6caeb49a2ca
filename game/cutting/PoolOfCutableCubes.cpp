#include "game/cutting/PoolOfCutableCubes.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/cutting/CutableObject.h"

namespace game::level {

void PoolOfCutableCubes::Start() {
    if (_filled) return;
    _filled = true;
    _instantiatedCubes.reserve(static_cast<std::size_t>(std::max(_startCount, 0)));
    for (int i = 0; i < _startCount; ++i) {
        engine::SceneObject& cube = MakeCube();
        if (auto* cutable = cube.GetComponent<CutableObject>()) cutable->SetPool(Self<PoolOfCutableCubes>());
    }
    _currentCount = _startCount;
}

engine::SceneObject& PoolOfCutableCubes::MakeCube() {
    engine::SceneObject& cube = engine::Instantiate(_cubeObject, &Object());
    cube.SetActive(false);
    _instantiatedCubes.emplace_back(&cube);
    return cube;
}

engine::SceneObject& PoolOfCutableCubes::GetCube() {
    // A block built in the same frame as the pool still finds the stored cubes.
    Start();
    for (const auto& stored : _instantiatedCubes) {
        engine::SceneObject* cube = stored.Get();
        if (cube != nullptr && !cube->IsBeingDestroyed() && !cube->ActiveInHierarchy()) return *cube;
    }
    ++_currentCount;
    return MakeCube();
}

void PoolOfCutableCubes::RevertCube(engine::SceneObject& cube) {
    if (auto* cutable = cube.GetComponent<CutableObject>()) {
        cutable->ResetForReuse();
        if (auto* pool = cutable->Pool().Get()) cube.SetParent(&pool->Object(), false);
    }
    cube.SetActive(false);
}

}  // namespace game::level
