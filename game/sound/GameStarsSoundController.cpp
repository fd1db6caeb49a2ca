/*
 * Looks up the audio source on its own object once, in Start, and plays the clip through it;
 * without a source or a clip the call does nothing.
 */
#include "game/sound/GameStarsSoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"

namespace game::sound {

void GameStarsSoundController::Start() { _audioSource = GetComponent<engine::AudioSource>(); }

void GameStarsSoundController::ProgressStarsSoundPlay() {
    if (auto* source = _audioSource.Get(); source != nullptr && progressBarStarsClip) {
        source->PlayOneShot(progressBarStarsClip);
    }
}

}  // namespace game::sound
