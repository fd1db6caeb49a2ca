#pragma once
// Counts the cuttable cubes of one obstacle and tells its reaction when none is left.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/cutting/IAllCubesCut.h"
#include "game/cutting/ICubeCounter.h"

namespace game::obstacles {

class ObstacleCubeCounter final : public engine::Behaviour, public level::ICubeCounter {
public:
    void Start() override;

    // One of the obstacle's cubes was cut.
    void RemoveCube() override;

    int CubeCount() const { return _cubeCount; }
    bool FullyCutDone() const { return _fullyCut; }

    engine::Ref<engine::SceneObject> allCubesCutObject;

private:
    int _cubeCount = 0;
    bool _fullyCut = false;
    engine::Ref<IAllCubesCut> _allCubesCut;  // found on allCubesCutObject
};

}  // namespace game::obstacles
