#pragma once
// The sledgehammer: a power factor sends the handle up the column to its target height; every pre-cut
// block that ends up below the handle flies off sideways with a cut sound, the boxes it passes burst
// their particles, and at the target the nearest box well below the handle opens and pays.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace game::sound {
class ASMRController;
}

namespace game::finish {

class SledgehammerFinishBox;

class SledgehammerFinish final : public engine::Behaviour {
public:
    static constexpr float Glide = 0.02f;
    static constexpr float ArrivalDistance = 1.5f;
    static constexpr float BoxBelow = 5;
    static constexpr float NearBox = 100;
    static constexpr float SideForce = 2000;
    static constexpr float SideTorque = 100;

    void Start() override;
    void SetFinish(float powerKf);

    // The box that opens for a handle at `handleY`: the nearest one more than 5 units below it (within
    // 100, the first on a tie; else the first such box); the lowest box when none is below.
    static SledgehammerFinishBox* ChooseBox(const std::vector<engine::Ref<SledgehammerFinishBox>>& boxes, engine::Vec3 handle);
    float TargetHeight() const;
    bool Opened() const { return _opened; }

    std::vector<engine::Ref<engine::SceneObject>> _cutedBlocks;
    engine::Ref<engine::Transform> _highPoint;
    engine::Ref<engine::Transform> _lowestPoint;
    engine::Ref<engine::Transform> _handle;
    std::vector<engine::Ref<SledgehammerFinishBox>> _boxes;

private:
    engine::Routine Descent();
    engine::Routine Cut();
    void OpenBox();

    engine::Ref<sound::ASMRController> _aSMRController;
    float _powerKf = 0;
    bool _started = false;
    bool _opened = false;
};

}  // namespace game::finish
