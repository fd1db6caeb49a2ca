#pragma once
// The game's effect and music clips, synthesised once per run (short tones, noise bursts and loops).
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game::content {

struct SoundClips {
    engine::AudioClipPtr cut;
    engine::AudioClipPtr cristall;
    engine::AudioClipPtr levelFinish;
    engine::AudioClipPtr finishLanding;
    std::vector<engine::AudioClipPtr> fallOnPlatform;
    engine::AudioClipPtr key;
    engine::AudioClipPtr lose;
    engine::AudioClipPtr driveIn;
    engine::AudioClipPtr breakBlade;
    engine::AudioClipPtr hostage;
    engine::AudioClipPtr returnInGame;
    std::vector<engine::AudioClipPtr> crystal;
    engine::AudioClipPtr cageOpened;
    engine::AudioClipPtr hostageRelease;
    engine::AudioClipPtr progressStar;
    // The final screen's three stars, rising.
    std::vector<engine::AudioClipPtr> resultStars;
    engine::AudioClipPtr timer;
    std::vector<engine::AudioClipPtr> loops;
    engine::AudioClipPtr crystalLoop;
    // The obstacles' nine, in the obstacle sound player's order.
    engine::AudioClipPtr buttonPush;
    engine::AudioClipPtr fireworks;
    engine::AudioClipPtr wick;
    engine::AudioClipPtr elevatorMove;
    engine::AudioClipPtr cannonShot;
    engine::AudioClipPtr cauldronDown;
    engine::AudioClipPtr petardFlew;
    engine::AudioClipPtr fallAnvil;
    engine::AudioClipPtr rocketLaunch;
};

const SoundClips& Clips();

}  // namespace game::content
