#pragma once
// A box on the ferris wheel: the first one the blade breaks sets the reward. Breaking throws out its
// diamonds and parts; the max box also breaks every other box and the wheel itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace engine {
class Animator;
class ParticleSystem;
class RigidBody;
}  // namespace engine
namespace game::sound {
class SoundController;
}

namespace game::finish {

class FerrisWheelFinish;

class FerrisWheelBox final : public engine::Behaviour {
public:
    static constexpr float Spread = 5;
    static constexpr float SpinImpulse = 100;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // Breaks the box once; a box broken already does nothing, so max boxes listing each other end.
    void Break();
    bool Broken() const { return _broken; }

    int _boxReward = 10;
    std::vector<engine::Ref<engine::SceneObject>> _boxParts;
    engine::Ref<engine::ParticleSystem> _particle;
    engine::Ref<engine::ParticleSystem> _particle2;
    engine::Template _diamondPrefab;
    engine::Ref<engine::Transform> _diamondSpawnPoint;
    int _diamondsToSpawn = 5;
    bool _maxBox = false;
    std::vector<engine::Ref<FerrisWheelBox>> _allBoxes;
    std::vector<engine::Ref<engine::RigidBody>> _whellParts;
    engine::Ref<engine::Animator> _mainAnimator;
    engine::Ref<FerrisWheelFinish> _ferrisWheelFinish;

private:
    engine::Ref<sound::SoundController> _soundController;
    // Its own draws for where the diamonds go, so the level's shared random sequence stays as it was.
    engine::RandomSource _random;
    bool _finished = false;
    bool _broken = false;
};

}  // namespace game::finish
