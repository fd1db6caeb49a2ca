/*
 * Looks up the audio source anew on each enable, and stays quiet when source or clip is missing.
 */
#include "game/sound/TimerSoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"

namespace game::sound {

void TimerSoundController::OnEnable() {
    if (auto* source = GetComponent<engine::AudioSource>(); source != nullptr && _timer) source->PlayOneShot(_timer);
}

}  // namespace game::sound
