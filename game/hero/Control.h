#pragma once
// The hero's control on "Hero": a hold on a floor grows a blade under the hero, a release hinges it at
// its foot and pushes it over so it falls forward with the hero riding on top; when the fall comes to
// rest the hero is set free and the used blade is left behind. Also floor, ceiling, air spin, the
// hero's triggers, fail and continue.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "game/hero/CollisionLayers.h"
#include "game/hero/HeroRays.h"
#include "game/hero/TorqueSchedule.h"

namespace engine {
class RigidBody;
}
namespace packages::remoteconfig {
class LunavexConfig;
}

namespace game::sound {
class SoundController;
}

namespace game::level {

class BladeBuilder;
class CamMove;
class ILevelStates;
class ReturningPlayerToGame;
class Stick;

class Control final : public engine::Behaviour {
public:
    static constexpr int CeilingSearchDistance = 2;
    static constexpr float FloorSearchXDistance = 2.0f;
    static constexpr float FloorContactYDistance = HeroRays::FloorContactYDistance;
    static constexpr float MinGarbageLength = 4.0f;
    static constexpr float SpinTapTime = 0.3f;
    static constexpr float SpinForce = 10.0f;
    static constexpr float GroundSoundPause = 0.5f;
    static constexpr float EndOfFallDelay = 0.3f;
    static constexpr float RestDistance = 0.004f;
    static constexpr float GarbageShrinkStep = 0.01f;
    static constexpr int GarbageShrinkSteps = 100;
    static constexpr int GarbageLayer = layers::Garbage;
    static constexpr double TorquePerUnit = TorqueSchedule::TorquePerUnit;
    static constexpr float MinTorqueLength = TorqueSchedule::MinTorqueLength;
    static constexpr float ParkedBladeY = -1000.0f;

    static inline engine::Ref<Control> Instance;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Input and the operations other parts of the game call.
    void TouchScreen();
    void TouchScreenUp();
    void Fail();
    void ReturnGame(bool undo);
    void FreeIt();
    void SetStickLong(float long_);
    void FerrisWheelFinishJump();
    void DestroyStickBlade(engine::SceneObject& blade);
    void LateStick();
    bool IsOnStick() const;

    float FloorY() const { return _floorY; }
    bool Floored() const { return _floored; }
    bool IsGrowing() const { return _isGrowing; }
    bool Failed() const { return _failed; }
    bool Finished() const { return _finished; }
    bool PressedToGrow() const { return _pressedToGrow; }
    float SpinForceTimer() const { return _spinForceTimer; }
    float BladeSpeedRate() const { return _bladeSpeedRate; }
    void SetFinishGrowing(bool value) { _finishGrowing = value; }
    // Stops a growth under way where it is (the blade stays as long as it is).
    void StopGrowing() { _canGrow = false; }
    void SetFinished(bool value) { _finished = value; }
    bool FinishGrowing() const { return _finishGrowing; }

    // Rig references, wired by the content that builds the hero and the blade.
    engine::Ref<engine::SceneObject> Anchor;
    engine::Ref<engine::SceneObject> _growingStick;
    engine::Ref<engine::SceneObject> MidleStick;
    engine::Ref<engine::SceneObject> StickParent;
    engine::Ref<engine::SceneObject> ParticleCube2;
    engine::Ref<BladeBuilder> _bladeBuilder;
    float maxLong = 60;

    float CurrentLong = 0;
    engine::Vec3 lastHeroPos{};
    bool CanTapToGrow = true;

private:
    void Tap();
    void TapEnd();
    void ConditionsForGrowth();
    void Growth();
    bool CeilingClose() const;
    std::uint32_t SurroundingsMask() const;
    void SetAnchor();
    void FindFloor();
    void CreateGarbage(engine::SceneObject& blade);
    void ResetGrowthCycle();
    void FitShaft(float length);
    bool StaticCheck();
    engine::Routine SetForce();
    engine::Routine CheckFinish();
    engine::Routine Knockback();
    engine::Routine ShrinkAway(engine::Ref<engine::SceneObject> blade);
    engine::Routine LateStickRoutine();

    std::shared_ptr<packages::remoteconfig::LunavexConfig> _lunavexConfig;
    engine::Ref<CamMove> _camController;
    float _bladeSpeedRate = 1;
    engine::Ref<Stick> _stickController;
    engine::Ref<sound::SoundController> _soundController;
    engine::Ref<engine::RigidBody> _heroRigidbody;
    engine::Ref<engine::RigidBody> _stickRigidbody;
    engine::Ref<ReturningPlayerToGame> _returningPlayerToGame;
    engine::Ref<ILevelStates> _gameManager;
    engine::RoutineHandle _forceRoutine;
    engine::RoutineHandle _checkFinishRoutine;
    bool _isGrowing = false;
    bool _startTap = true;
    bool _floored = false;
    bool _canGrow = false;
    bool _finishGrowing = false;
    bool _finished = false;
    float _floorY = 0;
    float _groundSoundTimer = 0;
    float _ceilingY = 0;
    bool _pressedToGrow = false;
    bool _failed = false;
    bool _landedSound = false;
    float _spinForceTimer = 0;
};

}  // namespace game::level
