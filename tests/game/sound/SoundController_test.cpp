/*
 * Checks the game's sound players: the shared controller with its pool of audio sources, and the
 * small players for hostages, stars and the countdown. For the controller, effects are triggered
 * and the sources on its object are then inspected for pitch, volume and number. The pool grows
 * when effects overlap and hands out finished sources again, so the tests step frames to let clips
 * end. The small players work on a source on their own object.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/content/SoundClips.h"
#include "game/sound/GameStarsSoundController.h"
#include "game/sound/HostagesSoundController.h"
#include "game/sound/SoundController.h"
#include "game/sound/TimerSoundController.h"
#include "tests/game/sound/SoundScene.h"

namespace {

using game::sound::SoundController;

// Counts sources that are sounding now, unlike the pool size, which also includes idle ones.
int Playing(engine::SceneObject& object) {
    int n = 0;
    for (auto* source : object.GetComponents<engine::AudioSource>()) n += source->IsPlaying() ? 1 : 0;
    return n;
}

// The method is kept as a member pointer, so a single test body can run each row of the table.
struct Effect {
    const char* name;
    void (SoundController::*play)();
    float pitch;
    float volume;
};

class SoundEffects : public ::testing::TestWithParam<Effect> {};

TEST_P(SoundEffects, PlaysWithItsPitchAndVolume) {
    tests::SoundScene scene;
    // The instance is reached through a static, so the scene has to be built first.
    auto& controller = *SoundController::Instance;
    (controller.*GetParam().play)();
    auto sources = scene.rig.soundController->GetComponents<engine::AudioSource>();
    // A single effect in a fresh scene must make do with one source, which also makes index 0 the
    // one to inspect.
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_TRUE(sources[0]->IsPlaying());
    EXPECT_FLOAT_EQ(sources[0]->Pitch(), GetParam().pitch);
    EXPECT_FLOAT_EQ(sources[0]->Volume(), GetParam().volume);
}

// The last argument names each test after its effect. GoogleTest needs these names to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, SoundEffects,
    ::testing::Values(Effect{"LevelFinished", &SoundController::PlayLevelFinishedSound, 1, 0.25f},
                      Effect{"ReturnInGame", &SoundController::PlayReturnInGame, 1, 0.25f},
                      Effect{"LandingFinish", &SoundController::PlayLandingFinishSound, 1, 0.3f},
                      Effect{"FallOnPlatform", &SoundController::PlayFallOnPlatformSound, 1, 0.5f},
                      Effect{"Key", &SoundController::PlayKeySound, 1, 0.6f},
                      Effect{"Cristall", &SoundController::PlayCristallSound, 2, 0.3f},
                      Effect{"Lose", &SoundController::PlayLoseSound, 1, 0.5f},
                      Effect{"DriveIn", &SoundController::PlayDriveInSound, 1.5f, 0.1f},
                      Effect{"Break", &SoundController::BreakSound, 1, 0.4f},
                      Effect{"Hostage", &SoundController::HostageSound, 1, 0.4f}),
    [](const ::testing::TestParamInfo<Effect>& param) { return std::string(param.param.name); });

TEST(SoundControllerPool, GrowsToTheEffectsHeardAtOnceAndReusesFreeSources) {
    tests::SoundScene scene;
    auto& controller = *SoundController::Instance;
    // No frame passes between the three calls, so none of the sources is free again and each
    // effect needs its own.
    controller.PlayLoseSound();
    controller.PlayKeySound();
    controller.BreakSound();
    EXPECT_EQ(controller.PoolSize(), 3);
    EXPECT_EQ(Playing(*scene.rig.soundController), 3);

    scene.harness.Step(120);  // every clip is shorter than 2 s
    EXPECT_EQ(Playing(*scene.rig.soundController), 0);
    // Two overlapping effects fit into the three idle sources, so the pool must not grow.
    controller.PlayKeySound();
    controller.PlayKeySound();
    EXPECT_EQ(controller.PoolSize(), 3);
}

TEST(SoundControllerPool, SoundOffPlaysNothingAndTakesNoSourceButTheCrystalHapticStays) {
    tests::SoundScene scene;
    scene.Settings().SetSoundSettings(false);
    auto& controller = *SoundController::Instance;
    controller.PlayLoseSound();
    controller.PlayKeySound();
    controller.CrystalSound(true);
    EXPECT_EQ(Playing(*scene.rig.soundController), 0);
    // The pool still has the single source it starts with, as the muted calls did not ask for
    // more.
    EXPECT_EQ(controller.PoolSize(), 1);
    // The tap follows the haptic setting and not the sound setting; once that is off as well, the
    // count stays at 1.
    EXPECT_EQ(tests::Felt(platform::HapticKind::Selection), 1);

    scene.Settings().SetHapticSettings(false);
    controller.CrystalSound(true);
    EXPECT_EQ(tests::Felt(platform::HapticKind::Selection), 1);
}

TEST(HostagesSoundController, PlaysItsClipByIndexAndRefusesOthers) {
    tests::SoundScene scene;
    auto& cage = engine::CreateObject("Hostages");
    const auto& clips = game::content::Clips();
    auto& player = cage.AddComponent<game::sound::HostagesSoundController>(clips.cageOpened, clips.hostageRelease);
    auto* source = cage.GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr) << "a source is added when the object has none";
    // With two clips the valid indices are 0 and 1, so this is the first one past the end and the
    // next call is one before the start.
    player.PlaySound(2, 0.5f);
    player.PlaySound(-1, 0.5f);
    EXPECT_FALSE(source->IsPlaying());
    player.PlaySound(0, 0.7f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Volume(), 0.7f);
}

TEST(GameStarsSoundController, PlaysItsStarClipOnceWhenAStarIsReached) {
    tests::SoundScene scene;
    auto& bar = engine::CreateObject("ProgressBar");
    auto& source = bar.AddComponent<engine::AudioSource>();
    // Without this the source might start by itself, and the test could not tell who played.
    source.SetPlayOnAwake(false);
    auto& stars = bar.AddComponent<game::sound::GameStarsSoundController>(game::content::Clips().key);
    scene.harness.Step(1);
    EXPECT_FALSE(source.IsPlaying());
    stars.ProgressStarsSoundPlay();
    EXPECT_TRUE(source.IsPlaying());
    // The clip property stays empty because a one-shot does not assign it.
    EXPECT_EQ(source.Clip(), nullptr) << "a one-shot, not the source's own clip";
}

TEST(TimerSoundController, TicksEveryTimeItsObjectIsEnabled) {
    tests::SoundScene scene;
    auto& countdown = engine::CreateObject("Countdown");
    // Switched off before the components are added, so the first enabling happens inside the loop,
    // under the test's control.
    countdown.SetActive(false);
    auto& source = countdown.AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    countdown.AddComponent<game::sound::TimerSoundController>(game::content::Clips().key);
    // The second round shows that the tick comes with each enabling and not just with the first.
    for (int shown = 0; shown < 2; ++shown) {
        countdown.SetActive(true);
        EXPECT_TRUE(source.IsPlaying()) << "shown " << shown;
        countdown.SetActive(false);  // hiding stops the source
        EXPECT_FALSE(source.IsPlaying());
    }
    auto& silent = engine::CreateObject("SilentCountdown");
    auto& silentSource = silent.AddComponent<engine::AudioSource>();
    silent.AddComponent<game::sound::TimerSoundController>();
    EXPECT_FALSE(silentSource.IsPlaying()) << "no clip, nothing to tick";
}

}  // namespace
