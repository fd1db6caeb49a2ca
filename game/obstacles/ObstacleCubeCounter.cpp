#include "game/obstacles/ObstacleCubeCounter.h"

#include "game/cutting/FinderDeepChildren.h"
#include "game/cutting/ICutableObject.h"
#include "packages/diagnostics/Utils.h"

namespace game::obstacles {

void ObstacleCubeCounter::Start() {
    _cubeCount = static_cast<int>(level::FinderDeepChildren::FindDeepChild<level::ICutableObject>(Object()).size());
    engine::SceneObject* target = allCubesCutObject.Get();
    _allCubesCut = target ? target->GetInterface<IAllCubesCut>() : nullptr;
    if (!_allCubesCut) {
        packages::diagnostics::Utils::LogAndCrash(
            "GameObject allCubesCutObject is either null or it doesn't have IAllCubesCut script attached.");
    }
}

void ObstacleCubeCounter::RemoveCube() {
    --_cubeCount;
    if (_cubeCount > 0 || _fullyCut) return;
    // Told once: a cube counted twice (or a late crystal) must not replay the obstacle's reaction.
    _fullyCut = true;
    // The reaction may be gone with its object; a dead handle means nobody is told.
    if (auto* reaction = _allCubesCut.Get()) reaction->FullyCut();
}

}  // namespace game::obstacles
