#pragma once
// One rewarded part of the moving platform: landed on from above, it raises the platform's reward and
// sinks into the platform, growing to its finish size.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "game/finish/IFallbackFinish.h"
#include "game/level/LevelDiamonds.h"

namespace engine {
class RigidBody;
}
namespace game::level {
class Control;
}
namespace game::sound {
class SoundController;
}

namespace game::finish {

class MovingPlatform;

class MovingPlatformParts final : public engine::Behaviour, public IFallbackFinish {
public:
    static constexpr const char* DiamondProperty = level::LevelDiamondsPrefs;
    static constexpr int SinkSteps = 5;
    static constexpr float SinkDepth = -8;
    static constexpr float GrowFactor = 0.05f;
    // Close enough to the finish size to stop growing; a lerp alone would only get there in the limit.
    static constexpr float ScaleEpsilon = 0.01f;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // The hero riding the blade is kinematic and reports no entry into a still trigger, so a blade that
    // comes to rest inside the part is tested while it stays.
    void OnTriggerStay(engine::Collider& other) override { OnTriggerEnter(other); }

    bool Landed() const { return _finished; }

    engine::Vec3 FallbackPosition() const override;
    bool FinishUnderway() const override;
    // The part's reward goes to the platform, which ends the level where the hero is.
    void FinishForStoppedHero() override;

    bool _allowStickCollision = false;
    engine::Vec3 _finishScale{1, 1, 1};
    engine::Ref<engine::Transform> _blockObj;
    int _reward = 200;
    engine::Ref<MovingPlatform> _movingPlatformFiniah;

private:
    engine::Routine Resize();

    engine::Ref<level::Control> _hero;
    engine::Ref<engine::RigidBody> _stick;
    engine::Ref<sound::SoundController> _soundController;
    bool _finished = false;
};

}  // namespace game::finish
