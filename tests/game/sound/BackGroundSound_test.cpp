/*
 * Checks when the background music starts, which loop it picks and how the choice is stored.
 * Requests go to the handle object, while the audio source that plays sits on a separate
 * controller object. A request takes effect some frames later, so each test steps past that delay
 * before it looks at the source. Music is off unless the configuration allows it, which has to be
 * set before the scene's objects are built.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/storage/Preferences.h"
#include "game/content/SoundClips.h"
#include "game/sound/BackGroundSound.h"
#include "game/sound/LoopEnable.h"
#include "tests/game/sound/SoundScene.h"

namespace {

using game::sound::BackGroundSound;
using game::sound::LoopEnable;

engine::AudioSource& Music(tests::SoundScene& scene) {
    return *scene.rig.loopController->GetComponent<engine::AudioSource>();
}
LoopEnable& Handle(tests::SoundScene& scene) { return *scene.rig.loopHandler->GetComponent<LoopEnable>(); }

// Handed to the scene as its configure step, so the value is stored before the objects start.
void MusicAllowed() { engine::Preferences::SetInt("bg_music_loop_enabled", 1); }

TEST(BackGroundMusic, NeverPlaysWhileTheConfigurationKeepsItOff) {
    tests::SoundScene scene;
    Handle(scene).TurnLoop(true);
    // More than the 12 steps after which allowed music is heard, so the silence is not just the
    // delay.
    scene.harness.Step(15);
    EXPECT_FALSE(Music(scene).IsPlaying());
}

TEST(BackGroundMusic, StartsTenFramesAfterTheEndOfTheAskingFrame) {
    tests::SoundScene scene(MusicAllowed);
    Handle(scene).TurnLoop(true);
    scene.harness.Step(10);
    EXPECT_FALSE(Music(scene).IsPlaying());
    scene.harness.Step(2);
    EXPECT_TRUE(Music(scene).IsPlaying());
    EXPECT_EQ(Music(scene).Clip(), game::content::Clips().loops[0]);

    // Two requests in one frame, the first with sound on and the second with sound off.
    Handle(scene).PlayLoopWithSoundSettings();
    scene.Settings().SetSoundSettings(false);
    Handle(scene).PlayLoopWithSoundSettings();
    scene.harness.Step(12);
    EXPECT_FALSE(Music(scene).IsPlaying()) << "the later of two requests wins";
}

struct LoopCase {
    int stored;
    int expectedLoop;  // −1: the crystal loop
};

// Values below zero select the crystal loop, both -1 and -2, and an index past the list, such as
// 1000, falls back to loop 0.
class LoopChoice : public ::testing::TestWithParam<LoopCase> {};

TEST_P(LoopChoice, PlaysTheStoredLoop) {
    const LoopCase c = GetParam();
    tests::SoundScene scene([&] {
        MusicAllowed();
        engine::Preferences::SetInt(BackGroundSound::LoopNumProperty, c.stored);
    });
    Handle(scene).TurnLoop(true);
    scene.harness.Step(12);
    const auto& clips = game::content::Clips();
    // The cast to an unsigned index is reached only when the value is not negative.
    const auto& expected = c.expectedLoop < 0 ? clips.crystalLoop : clips.loops[static_cast<std::size_t>(c.expectedLoop)];
    EXPECT_EQ(Music(scene).Clip(), expected);
    EXPECT_TRUE(Music(scene).IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Stored, LoopChoice,
                         ::testing::Values(LoopCase{0, 0}, LoopCase{2, 2}, LoopCase{-1, -1}, LoopCase{-2, -1},
                                           LoopCase{1000, 0}));

TEST(BackGroundMusic, ChangeLoopStoresTheChoiceForTheNextLevel) {
    tests::SoundScene scene(MusicAllowed);
    Handle(scene).SetCrystalLoop();
    scene.harness.Step(12);
    EXPECT_EQ(engine::Preferences::GetInt("Loop", 0), -1);
    EXPECT_EQ(Music(scene).Clip(), game::content::Clips().crystalLoop);
    // Requested while the crystal loop is already playing, so the running clip has to be replaced
    // as well as the stored number.
    Handle(scene).ChangeLoop(1);
    scene.harness.Step(12);
    EXPECT_EQ(engine::Preferences::GetInt("Loop", 0), 1);
    EXPECT_EQ(Music(scene).Clip(), game::content::Clips().loops[1]);
}

}  // namespace
