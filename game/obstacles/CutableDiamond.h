#pragma once
// A crystal inside an obstacle that counts as one of its cubes: knocking it loose counts as a cut.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/cutting/ICutableObject.h"

namespace game::obstacles {

class ObstacleCubeCounter;

// It lives with the obstacles rather than the cutting: it listens to a diamond, which the cutting may not know.
class CutableDiamond final : public engine::Behaviour, public level::ICutableObject {
public:
    void Start() override;
    void CutObject() override;

private:
    engine::Ref<ObstacleCubeCounter> _obstacleCubeCounter;
    bool _cut = false;
};

}  // namespace game::obstacles
