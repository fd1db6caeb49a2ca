#pragma once
// Keeps a hinged part's joint set up from its first pose: while disabled it stands in that pose, and it
// takes back the pose it had as soon as it is enabled again.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game::obstacles {

class HingeJointFix final : public engine::Behaviour {
public:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

    engine::Quat initialLocalRotation;
    engine::Vec3 initialLocalPosition;
    engine::Quat localRotationOnDisable;
    engine::Vec3 localPositionOnDisable;
    bool hasDisabled = false;
};

}  // namespace game::obstacles
