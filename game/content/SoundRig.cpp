/*
 * Builds the four scene objects that play sound and returns plain pointers to them in a SoundRig.
 * Each of the first three gets an audio source that stays silent at start, then the controller
 * component with its clips from Clips(); the last carries only the LoopEnable switch. The rig
 * doesn't own the objects, which come from engine::CreateObject.
 */
#include "game/content/SoundRig.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/content/SoundClips.h"
#include "game/sound/ASMRController.h"
#include "game/obstacles/InteractiveObstacleSound.h"
#include "game/sound/BackGroundSound.h"
#include "game/sound/HostagesSoundController.h"
#include "game/sound/LoopEnable.h"
#include "game/sound/SoundController.h"

namespace game::content {

namespace {

// Turns off play on awake, so a source makes no sound until something asks it to.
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
    // The clips are matched by position, so this list must keep the member order of
    // SoundController::Clips.
    effects.AddComponent<sound::SoundController>(sound::SoundController::Clips{
        clips.levelFinish, clips.finishLanding, clips.fallOnPlatform, clips.key, clips.cristall, clips.lose,
        clips.driveIn, clips.breakBlade, clips.hostage, clips.returnInGame, clips.crystal});
    effects.AddComponent<sound::HostagesSoundController>(clips.cageOpened, clips.hostageRelease);
    auto& obstacleSound = effects.AddComponent<obstacles::InteractiveObstacleSound>();
    obstacleSound.buttonPush = clips.buttonPush;
    obstacleSound.fireworks = clips.fireworks;
    obstacleSound.wick = clips.wick;
    obstacleSound.elevatorMove = clips.elevatorMove;
    obstacleSound.cannonShot = clips.cannonShot;
    obstacleSound.cauldronDown = clips.cauldronDown;
    obstacleSound.petardFlew = clips.petardFlew;
    obstacleSound.fallAnvil = clips.fallAnvil;
    obstacleSound.rocketLaunch = clips.rocketLaunch;
    rig.soundController = &effects;

    engine::SceneObject& feedback = engine::CreateObject("ASMRController");
    feedback.SetTag("ASMRController");
    QuietSource(feedback);
    // The cristall clip is the same one given to the sound controller above.
    feedback.AddComponent<sound::ASMRController>(clips.cut, clips.cristall);
    rig.asmrController = &feedback;

    // The object takes its name from LoopEnable's own constant, so the two can't drift apart.
    engine::SceneObject& music = engine::CreateObject(sound::LoopEnable::BackGroundSoundName);
    auto& musicSource = QuietSource(music);
    // Looping is set on the source, since the clips themselves are just one bar long.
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
