#pragma once
// The diamond burst of the moving-platform finish: diamonds fly out of the chest and the camera
// turns to it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace engine {
class ParticleSystem;
}

namespace game::finish {

class FinishDiamonds final : public engine::Behaviour {
public:
    void IntDiamonds();

    int _diamondObjectCount = 10;
    engine::Template _diamondPref;
    engine::Ref<engine::Transform> _initPoint;
    engine::Ref<engine::ParticleSystem> _openParticle;

private:
    engine::Routine Burst();
};

}  // namespace game::finish
