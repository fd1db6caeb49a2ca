#pragma once
// A hostage in a cage. The cage's animation releases it (the "rescued" note, its sound, one hostage for
// the daily missions) and then it celebrates, a new dance every second, until the level ends.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/animation/AnimatorHash.h"
#include "game/obstacles/Hostage.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game::sound {
class ISoundController;
}

namespace game::obstacles {

class HostageMono final : public engine::Behaviour, public Hostage {
public:
    static constexpr const char* ScreenNoteObjectName = "Panel_Notes";
    static constexpr const char* HostageRelease = "Release";
    static constexpr const char* SoundController = "SoundController";
    static constexpr int ReleaseAnimation = engine::AnimatorHash(HostageRelease);
    static constexpr float MaxTurn = 20;
    static constexpr int ReleaseSound = 1;
    static constexpr float ReleaseVolume = 0.5f;

    void Start() override;
    void Release() override;
    void StartAnimation() override;

    bool Released() const { return _released; }
    bool Celebrating() const { return _celebrating; }

private:
    engine::Routine Celebrate();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::ParticleSystem> _particle;
    engine::Ref<sound::ISoundController> _soundController;  // the hostages' sound controller
    bool _released = false;
    bool _celebrating = false;
};

}  // namespace game::obstacles
