/*
 * Lends prepared cubes and takes them back after their cut. Start fills the store, GetCube hands
 * out the lowest free place or makes an extra cube, and RevertCube resets a cube and frees its
 * place. _instantiatedCubes and _isFree grow together, so one index fits both.
 */
#include "game/cutting/PoolOfCutableCubes.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/cutting/CutableObject.h"

namespace game::level {

void PoolOfCutableCubes::Start() {
    if (_filled) return;
    _filled = true;
    const auto count = static_cast<std::size_t>(std::max(_startCount, 0));
    _instantiatedCubes.reserve(count);
    _free.reserve(count);
    _isFree.reserve(count);
    _places.reserve(count);
    for (int i = 0; i < _startCount; ++i) {
        engine::SceneObject& cube = MakeCube();
        // Only cubes made here get a pool and a place; extras from GetCube have neither and are
        // destroyed after their cut.
        if (auto* cutable = cube.GetComponent<CutableObject>()) cutable->SetPool(Self<PoolOfCutableCubes>());
        _places.emplace(&cube, i);
        MarkFree(i);
    }
    _currentCount = _startCount;
}

engine::SceneObject& PoolOfCutableCubes::MakeCube() {
    engine::SceneObject& cube = engine::Instantiate(_cubeObject, &Object());
    cube.SetActive(false);
    _instantiatedCubes.emplace_back(&cube);
    _isFree.push_back(false);
    return cube;
}

void PoolOfCutableCubes::MarkFree(int index) {
    // A place may be in the heap only once, or a cube returned twice could be lent to two blocks.
    if (_isFree[static_cast<std::size_t>(index)]) return;
    _isFree[static_cast<std::size_t>(index)] = true;
    _free.push_back(index);
    std::push_heap(_free.begin(), _free.end(), std::greater<>{});
}

engine::SceneObject& PoolOfCutableCubes::GetCube() {
    // A block built in the same frame as the pool still finds the stored cubes.
    Start();
    while (!_free.empty()) {
        std::pop_heap(_free.begin(), _free.end(), std::greater<>{});
        const int index = _free.back();
        _free.pop_back();
        _isFree[static_cast<std::size_t>(index)] = false;
        engine::SceneObject* cube = _instantiatedCubes[static_cast<std::size_t>(index)].Get();
        // Unusable cubes are skipped and their places dropped from the heap. The cube is returned
        // inactive, for the borrower to place and activate.
        if (cube != nullptr && !cube->IsBeingDestroyed() && !cube->ActiveInHierarchy()) return *cube;
    }
    ++_currentCount;
    return MakeCube();
}

void PoolOfCutableCubes::RevertCube(engine::SceneObject& cube) {
    if (auto* cutable = cube.GetComponent<CutableObject>()) {
        cutable->ResetForReuse();
        if (auto* pool = cutable->Pool().Get()) {
            cube.SetParent(&pool->Object(), false);
            if (const auto place = pool->_places.find(&cube); place != pool->_places.end()) pool->MarkFree(place->second);
        }
    }
    // Needed before the next loan, as GetCube passes over active cubes.
    cube.SetActive(false);
}

}  // namespace game::level
