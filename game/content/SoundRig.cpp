#include "game/content/SoundRig.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/content/SoundClips.h"
#include "game/sound/ASMRController.h"
#include "game/sound/BackGroundSound.h"
#include "game/sound/LoopEnable.h"
#include "game/sound/SoundController.h"

namespace game::content {

namespace {

engine::AudioSource& QuietSource(engine::SceneObject& object) {
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    return source;
}

}  // namespace

SoundRig BuildSoundRig() {
    const SoundClips& clips = Clips();
    SoundRig rig;

    engine::SceneObject& effects = engine::CreateObject("SoundController");
    effects.SetTag("SoundController");
    QuietSource(effects);
    effects.AddComponent<sound::SoundController>(sound::SoundController::Clips{
        clips.levelFinish, clips.finishLanding, clips.fallOnPlatform, clips.key, clips.cristall, clips.lose,
        clips.driveIn, clips.breakBlade, clips.hostage, clips.returnInGame, clips.crystal});
    rig.soundController = &effects;

    engine::SceneObject& feedback = engine::CreateObject("ASMRController");
    feedback.SetTag("ASMRController");
    QuietSource(feedback);
    feedback.AddComponent<sound::ASMRController>(clips.cut, clips.cristall);
    rig.asmrController = &feedback;

    engine::SceneObject& music = engine::CreateObject(sound::LoopEnable::BackGroundSoundName);
    auto& musicSource = QuietSource(music);
    musicSource.SetLoop(true);
    musicSource.SetVolume(0.4f);
    music.AddComponent<sound::BackGroundSound>(clips.loops, clips.crystalLoop);
    rig.loopController = &music;

    engine::SceneObject& handler = engine::CreateObject("LoopHandler");
    handler.AddComponent<sound::LoopEnable>();
    rig.loopHandler = &handler;
    return rig;
}

}  // namespace game::content
