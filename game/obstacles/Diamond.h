#pragma once
// A diamond the hero or the blade touches: collected at once into the level's "LevelDiamonds", or, when
// it can fall, knocked loose to tumble away and collected where it lands on a "Ground" trigger. Either
// way it counts once.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "game/hero/CollisionLayers.h"
#include "game/hero/IPickUp.h"
#include "game/level/LevelDiamonds.h"

namespace engine {
class Animator;
}
namespace game::sound {
class SoundController;
}

namespace game::obstacles {

class DiamondParticleController;

class Diamond final : public engine::Behaviour, public level::IPickUp {
public:
    static constexpr const char* DiamondProperty = level::LevelDiamondsPrefs;
    static constexpr const char* ParticleName = "DiamondParticleController";
    static constexpr const char* CounterName = "DiamondCounterObject";
    static constexpr int LooseLayer = level::layers::CutPiece;
    static constexpr float KnockBack = 2000;
    static constexpr float KnockUp = 1000;
    static constexpr int MaxKnockTorque = 10000;
    static constexpr float BladeDragOnKnock = 1;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void PickUp() override;
    void SetCanFall(bool canFall) { _canFall = canFall; }
    void FinalEffect(bool haptic);

    engine::Event<>& ReleasedCrystal() { return releasedCrystal; }
    bool PickedUp() const { return _pickedUp; }
    bool Collected() const { return _collected; }
    bool Loose() const { return _loose; }

    bool _canFall = false;
    float _animatorTimer = 0;
    engine::Ref<engine::SceneObject> _counterObj;
    engine::Ref<engine::SceneObject> _diamondObj;

private:
    engine::Routine StartIdle();
    void KnockLoose();
    void FindCollaborators();

    engine::Event<> releasedCrystal;
    engine::Ref<DiamondParticleController> _particleController;
    engine::Ref<sound::SoundController> _soundController;
    engine::Ref<engine::Animator> _animator;
    bool _pickedUp = false;
    bool _loose = false;
    bool _collected = false;
    bool _found = false;
};

}  // namespace game::obstacles
