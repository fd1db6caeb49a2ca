// The chest room's and the chest box's sound players and the receivers of their animation events.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Core.h"
#include "engine/render/animation/AnimationEvents.h"
#include "packages/screens/rewards/BonusLayoutTypes.h"
#include "packages/screens/rewards/ChestBoxSoundController.h"
#include "packages/screens/rewards/ChestSoundControllers.h"
#include "packages/screens/rewards/ChestSounds.h"
#include "packages/screens/rewards/RewardsLayoutTypes.h"
#include "tests/support/LogCapture.h"

namespace packages::screens::rewards {
namespace {

// Plays nothing and keeps the number of each sound asked for, in order, but only the latest
// volume.
struct RecordingPlayer final : engine::Behaviour, ISoundController {
    std::vector<int> played;
    float volume = 0;
    void PlaySound(int sound, float v) override {
        played.push_back(sound);
        volume = v;
    }
};

// A chest's event goes to the nearest player above it. Both chests sit two levels below Screen,
// whose player must answer, while the one on Screens, a level higher, must stay silent.
TEST(ChestSoundEvents, EachEventPlaysItsClipOnceAtHalfVolumeOnTheNearestPlayer) {
    engine::testkit::Harness harness;
    // Both screens' registrations, as the game makes them: each event must still reach a receiver once.
    RegisterChestRoomLayoutTypes();
    RegisterBonusLayoutTypes();
    engine::SceneObject& outer = engine::CreateObject("Screens");
    auto& farther = outer.AddComponent<RecordingPlayer>();
    engine::SceneObject& screen = outer.CreateChild("Screen");
    auto& player = screen.AddComponent<RecordingPlayer>();
    engine::SceneObject& roomChest = screen.CreateChild("Chests").CreateChild("Chest");
    roomChest.AddComponent<ChestRoomSoundEvents>();
    engine::SceneObject& boxChest = screen.CreateChild("Box").CreateChild("Chest");
    boxChest.AddComponent<ChestBoxSoundEvents>();
    harness.Step(1);
    // An empty expectation means that nothing may play: PlayShowSmallChest gives sound 4 on the
    // room's chest and none on the box's.
    const struct {
        const char* event;
        std::optional<int> room, box;
    } cases[] = {
        {"PlayKey", 0, 0},           {"PlayChestOpen", 1, 1}, {"PlayChestFall", 2, 2},
        {"PlayFlash", 3, 3},         {"PlayShowSmallChest", 4, std::nullopt},
    };
    for (const auto& c : cases) {
        for (const auto& [object, clip] : {std::pair{&roomChest, c.room}, std::pair{&boxChest, c.box}}) {
            // Clearing before each event makes the comparison exact: an event received twice would
            // leave {0, 0} instead of {0}, and a sound left from the previous chest cannot hide a
            // missing one.
            player.played.clear();
            engine::AnimationEvents::Send(*object, c.event);
            const std::vector<int> expected = clip ? std::vector<int>{*clip} : std::vector<int>{};
            EXPECT_EQ(player.played, expected) << c.event << " on " << object->Parent()->Name();
            if (clip) {
                EXPECT_FLOAT_EQ(player.volume, 0.5f) << c.event;
            }
        }
    }
    EXPECT_TRUE(farther.played.empty()) << "the nearest player plays";
}

TEST(ChestBoxSoundController, PlaysItsFourClipsAndLogsAnyOther) {
    engine::testkit::Harness harness;
    harness.GetWorld().AddSubsystem(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioDevice>()));
    engine::SceneObject& object = engine::CreateObject("ChestBoxScreen");
    // The object is switched off while the controller is added and its clips are set, so it
    // becomes active with all four in place.
    object.SetActive(false);
    auto& sounds = object.AddComponent<ChestBoxSoundController>();
    sounds.key = ChestSounds::Key();
    sounds.openChest = ChestSounds::OpenChest();
    sounds.fallChest = ChestSounds::FallChest();
    sounds.flash = ChestSounds::Flash();
    object.SetActive(true);
    // Looked up after activation; the test adds no source itself.
    auto* source = object.GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr) << "it brings its own source";
    tests::LogCapture log;
    // The unknown sound comes first because silence can be checked only before anything has
    // played. The four clips are numbered 0 to 3, so 4 is one past the end and must lead to an
    // error in the log.
    sounds.PlaySound(4, 0.5f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no clip 4"));
    sounds.PlaySound(2, 0.5f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
}

}  // namespace
}  // namespace packages::screens::rewards
