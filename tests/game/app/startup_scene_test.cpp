// The first scene of the program, as the program loads it.
#include <gtest/gtest.h>

#include "engine/app/TestHarness.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Core.h"
#include "engine/storage/Preferences.h"
#include "game/app/StartupScene.h"

namespace {

TEST(StartupScene, TheStoredSoundSettingSetsTheListenerFromTheFirstFrame) {
    for (const int stored : {0, 1}) {
        engine::testkit::Harness harness;
        engine::Preferences::SetInt("SettingsSound", stored);
        engine::AudioListener::SetVolume(stored == 0 ? 1.0f : 0.0f);  // the opposite, as a previous run may leave it
        game::app::RegisterStartupScene();
        harness.GetWorld().Scenes().LoadSceneNow(game::app::kStartupScene);
        harness.Step(1);
        EXPECT_EQ(engine::AudioListener::Volume(), static_cast<float>(stored));
    }
}

}  // namespace
