#pragma once
// The rocket: the hero arriving is taken onto the launch point, the aim panel's tap sets the launch
// power, the hero is blasted upwards with the camera riding along, the distance marks on the way record
// the best reward, and at the top of the flight a parachute opens and the level ends with that reward.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "game/finish/AimPanel.h"

namespace engine {
class ParticleSystem;
class RigidBody;
}  // namespace engine
namespace game::level {
class CamMove;
class Control;
}  // namespace game::level

namespace game::finish {

class ThrowingFinishAim;

class RocketFinish final : public engine::Behaviour, public AimPanel {
public:
    static constexpr const char* AimPanelName = "FinishAimPanel";
    static constexpr float MinPower = 0.4f;
    static constexpr float LaunchImpulse = 100;
    static constexpr float ParachuteDrag = 5;
    // The top of the flight is also taken as reached after this long, so a hero stopped on the way
    // (caught on scenery) still lands the level.
    static constexpr float MaxRiseSeconds = 5;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void AimSet(float kf) override;
    void SetReward(int reward);

    int Reward() const { return _reward; }
    bool Launched() const { return _launched; }
    bool TopReached() const { return _reusltFinded; }

    engine::Vec3 _finishCameraPosition{2.3f, -12.5f, 3.3f};
    int _reward = 0;
    engine::Ref<engine::SceneObject> _parachute;
    engine::Ref<engine::SceneObject> _rocket;
    engine::Ref<engine::Transform> _heroStartPoint;
    engine::Ref<engine::Transform> _heroStartPoint2;
    engine::Ref<engine::ParticleSystem> _startFire;
    engine::Ref<engine::ParticleSystem> _littleExplosion;
    engine::Ref<engine::ParticleSystem> _bigExplosion;
    // Launch impulse per unit of power, tuned to the hero's mass.
    float _launchImpulse = LaunchImpulse;

private:
    engine::Routine Approach();
    engine::Routine Turning();
    engine::Routine CameraRide();
    engine::Routine CameraTilt();
    engine::Routine TopOfFlight();

    engine::Ref<level::Control> _hero;
    engine::Ref<engine::RigidBody> _heroRigid;
    bool _finished = false;
    bool _launched = false;
    bool _reusltFinded = false;
    engine::Ref<ThrowingFinishAim> _throwingFinishAim;
    engine::Ref<level::CamMove> _cam;
};

}  // namespace game::finish
