/*
 * Turns a star index into one of three clips and plays it on the object's audio source.
 */
#include "game/sound/ResultStarsSoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"

namespace game::sound {

void ResultStarsSoundController::Start() { _audioSource = GetComponent<engine::AudioSource>(); }

void ResultStarsSoundController::PlayStar(int index) {
    const engine::AudioClipPtr clips[] = {resultFirstClip, secondFirstClip, thirdFirstClip};
    if (index < 0 || index > 2 || !clips[index]) return;
    // PlayStar can be called before Start has run, so a missing source is looked up again here.
    if (!_audioSource) _audioSource = GetComponent<engine::AudioSource>();
    if (auto* source = _audioSource.Get()) source->PlayOneShot(clips[index]);
}

}  // namespace game::sound
