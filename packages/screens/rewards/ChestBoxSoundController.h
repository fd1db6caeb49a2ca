#pragma once
// The chest box's sound player, on the screen's object: clip 0 key, 1 openChest, 2 fallChest, 3 flash.
// The chest's animation events below it play them through ChestBoxSoundEvents.
#include <vector>

#include "packages/screens/rewards/ChestSoundControllers.h"

namespace packages::screens::rewards {

class ChestBoxSoundController final : public ChestSoundPlayer {
public:
    // Set by the scene.
    engine::AudioClipPtr key, openChest, fallChest, flash;

protected:
    std::vector<engine::AudioClipPtr> ClipList() const override { return {key, openChest, fallChest, flash}; }
};

// Finds its player at start, once the screen above it is built.
class ChestBoxSoundEvents final : public ChestSoundEvents {
public:
    void Start() override { FindPlayer(); }
};

}  // namespace packages::screens::rewards
