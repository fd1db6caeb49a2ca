/*
 * Builds a small world for sound tests and counts the haptics felt in it. The order is fixed:
 * audio system first, then the test's configuration values, then the configuration objects, the
 * sound rig and one step to start them.
 */
#pragma once
// A headless world with the null audio device, the configuration, and the game's sound objects.
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/TestHarness.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "game/content/SoundRig.h"
#include "packages/availability/ServicesAvailabilityComponent.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "packages/remote-config/RemoteConfigComponent.h"
#include "packages/screens/BaseGameWrapper.h"
#include "platform/haptics/Haptics.h"

namespace tests {

class SoundScene {
public:
    // Configuration values go in before the objects start, as overrides in the preference store.
    template <typename Configure>
    explicit SoundScene(Configure&& configure) {
        Setup();
        // Runs between the two halves: a value stored after the build would come too late for
        // objects that read it on start.
        configure();
        Build();
    }
    SoundScene() {
        Setup();
        Build();
    }

    packages::screens::BaseGameWrapper& Settings() { return *settings; }

    engine::testkit::Harness harness;
    game::content::SoundRig rig;
    // Borrowed from the component on the sound controller's object and set during the build; the
    // world owns it.
    packages::screens::BaseGameWrapper* settings = nullptr;

private:
    void Setup() {
        // Removes a value inherited from the shell, so results do not depend on where the tests
        // run.
        unsetenv("FASTLANE_DISTRIBUTION");
        harness.GetWorld().AddSubsystem(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioDevice>()));
    }
    void Build() {
        engine::CreateObject("AnalyticsManager").AddComponent<packages::availability::ServicesAvailabilityComponent>();
        // Created before the rig, so the configuration is in place when the sound objects start.
        auto& config = engine::CreateObject("RemoteConfig");
        config.SetTag(std::string(packages::remoteconfig::RemoteConfigTag));
        config.AddComponent<packages::remoteconfig::RemoteConfigComponent>();
        rig = game::content::BuildSoundRig();
        settings = rig.soundController->GetComponent<packages::screens::BaseGameWrapper>();
        harness.Step(1);
    }
};

// Counts over the whole record, so tests compare running totals and not the taps since the last
// check.
inline int Felt(platform::HapticKind kind) {
    int n = 0;
    for (const auto& feel : platform::Haptics::Get().Felt()) n += feel.kind == kind ? 1 : 0;
    return n;
}

}  // namespace tests
