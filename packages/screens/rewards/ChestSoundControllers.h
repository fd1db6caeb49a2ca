#pragma once
// The chest room's sound player and the receiver of its chests' animation events (the chest box's
// pair derives from the same bases): a receiver finds the nearest player among its ancestors and plays
// one clip at half volume per event.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace packages::screens::rewards {

class ISoundController {
public:
    virtual ~ISoundController() = default;
    virtual void PlaySound(int sound, float volume) = 0;
};

// Plays clip number `sound` of its list once through the audio source of its own object.
class ChestSoundPlayer : public engine::Behaviour, public ISoundController {
public:
    void Awake() override;
    void PlaySound(int sound, float volume) override;

protected:
    virtual std::vector<engine::AudioClipPtr> ClipList() const = 0;

private:
    engine::Ref<engine::AudioSource> _source;
    std::vector<engine::AudioClipPtr> _clips;
};

class ChestRoomSoundController final : public ChestSoundPlayer {
public:
    engine::AudioClipPtr key, openChest, showPanel, flash, ShowSmallChest;

protected:
    std::vector<engine::AudioClipPtr> ClipList() const override { return {key, openChest, showPanel, flash, ShowSmallChest}; }
};

class ChestSoundEvents : public engine::Behaviour {
public:
    static constexpr float Volume = 0.5f;
    void PlayKey() { Play(0); }
    void PlayChestOpen() { Play(1); }
    void PlayChestFall() { Play(2); }
    void PlayFlash() { Play(3); }

    // The event names the chests' clips call, registered once.
    static void RegisterEvents();

protected:
    void FindPlayer();
    void Play(int sound);
    engine::Ref<ISoundController> _soundController;
};

// Finds its player when created.
class ChestRoomSoundEvents final : public ChestSoundEvents {
public:
    void Awake() override { FindPlayer(); }
    void PlayShowSmallChest() { Play(4); }
};

}  // namespace packages::screens::rewards
