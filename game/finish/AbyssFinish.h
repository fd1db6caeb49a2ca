#pragma once
// The abyss: the blade falls with the hero through reward rings whose awards add up; at the bottom the
// level ends with the sum. Entering the abyss lifts its own fail zone and turns the camera down.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game::level {
class CamMove;
}

namespace game::finish {

class AbyssFinish final : public engine::Behaviour {
public:
    static constexpr float ClearRadius = 150;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void AddAward(int count) { _award += count; }
    // The blade has come to rest at the bottom: the sum is paid 0.5 s later.
    void Finished();

    int Award() const { return _award; }

    int _award = 0;

private:
    engine::Routine RemoveCloseMackgroundObjects();
    engine::Routine Pay();

    bool _isCamPosReady = false;
    bool _paying = false;
    engine::Ref<level::CamMove> _camera;
};

// Deactivates the children of the object tagged "Background" within `radius` (x and z only) of `centre`,
// except those tagged "Fail".
void ClearBackgroundNear(engine::Vec3 centre, float radius);

}  // namespace game::finish
