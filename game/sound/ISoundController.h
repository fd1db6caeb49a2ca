#pragma once
// A small sound player of one feature: clip number `sound` of its own list at a volume.

namespace game::sound {

class ISoundController {
public:
    virtual ~ISoundController() = default;
    virtual void PlaySound(int sound, float volume) = 0;
};

}  // namespace game::sound
