#pragma once
// A reward box beside the sledgehammer's column: it bursts its particles when the handle passes it, and
// when chosen it opens, throws out diamonds and pays its reward, or the level's diamonds times it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine
namespace game::sound {
class SoundController;
}

namespace game::finish {

class RewardLabel;

class SledgehammerFinishBox final : public engine::Behaviour {
public:
    static constexpr const char* DiamondProperty = "LevelDiamonds";

    void Start() override;
    void Open();
    void LeftBehind();
    void SetFinalState();
    int Reward() const;
    bool Opened() const { return opened; }

    bool _multiplication = false;
    int _reward = 10;
    std::vector<engine::Ref<RewardLabel>> _textMesh;
    engine::Template _diamondPref;
    int _diamondObjectCount = 8;
    engine::Ref<engine::SceneObject> _handle;
    std::vector<engine::Ref<engine::ParticleSystem>> _openParticle;
    bool Lefted = false;
    bool opened = false;

private:
    engine::Routine OpenBox();

    engine::Ref<sound::SoundController> _soundController;
    // Its own draws for where the diamonds go, so the level's shared random sequence stays as it was.
    engine::RandomSource _random;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game::finish
