#pragma once
// The clips of the chests: a key's jingle, a lid thrown open, a box landing, a bright flash, a panel
// sweeping in and a small chest popping up. Made once from short synthesised notes.
#include "engine/audio/AudioClip.h"

namespace packages::screens::rewards {

struct ChestSounds {
    static engine::AudioClipPtr Key();
    static engine::AudioClipPtr OpenChest();
    static engine::AudioClipPtr FallChest();
    static engine::AudioClipPtr Flash();
    static engine::AudioClipPtr ShowPanel();
    static engine::AudioClipPtr ShowSmallChest();
};

}  // namespace packages::screens::rewards
