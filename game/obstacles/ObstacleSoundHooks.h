#pragma once
// Sound hooks that the obstacles' animations call: a cannon, fireworks and a gas bottle. Each takes the
// obstacle sound player at start and plays its clip at the obstacles' volume.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::obstacles {

class InteractiveObstacleSound;

class ObstacleSoundHook : public engine::Behaviour {
public:
    static constexpr float HookVolume = 0.5f;
    void Start() override;

protected:
    void Play(int clip);

private:
    engine::Ref<InteractiveObstacleSound> _soundController;
};

class CanonShotSound final : public ObstacleSoundHook {
public:
    void PlaySound();
};

class FireWorkSound final : public ObstacleSoundHook {
public:
    void PlayWick();
    void PlayFireworks();
    void PlayFireworksStartFlew();
    void PlayFireworksLaunch();
};

class GasBottleSound final : public ObstacleSoundHook {
public:
    void PlaySound();
    void PlayShot();
};

}  // namespace game::obstacles
