#pragma once
// The shop's bought sound, played once on a source when the player has sound on.
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

namespace packages::screens::nativeshop {

engine::AudioClipPtr ProductBoughtClip();
void PlayBoughtSound(engine::AudioSource* source);

}  // namespace packages::screens::nativeshop
