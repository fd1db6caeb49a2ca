/*
 * Checks how game progress, counters and settings are kept in Preferences, and how the level
 * manager reloads and releases scenes. The state tests act through the wrapper's interface and
 * look at the raw stored keys, or plant raw values and read them back through the interface. This
 * pins both the stored format and the rules applied on top of it: defaults, limits, saturation and
 * the handling of unusable values. Setters for counters take a change to add, not a new total. The
 * last test works on registered scenes and needs frames stepped between its calls.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/app/TestHarness.h"
#include "engine/audio/AudioListener.h"
#include "engine/storage/Preferences.h"
#include "packages/screens/AudioListenerController.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/screens/LunaVexLevelManager.h"
#include "packages/screens/LunavexBasePersistentFields.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Preferences;
using packages::screens::BaseGameWrapper;
using packages::screens::IBaseGameWrapper;
using Keys = packages::screens::LunavexBasePersistentFields;

// The harness is declared first because the wrapper's object is created by the next initializer,
// and members are destroyed in reverse order.
struct GameStateTest : ::testing::Test {
    engine::testkit::Harness harness;
    BaseGameWrapper& wrapper = engine::CreateObject("Wrapper").AddComponent<BaseGameWrapper>();
    IBaseGameWrapper& state = *wrapper.GetIBaseGameWrapper();
};

TEST_F(GameStateTest, AFreshInstallReadsTheDefaults) {
    // The C after Get in this name is the Cyrillic letter, as is the first one in
    // Keys::СurrentLevel, so copy the name instead of typing it.
    EXPECT_EQ(state.GetСurrentLevel(), 1);
    EXPECT_EQ(state.GetCurrencyAmount(), 0);
    EXPECT_EQ(state.GetChestRoomKeysAmount(), 0);
    EXPECT_EQ(state.GetChestBoxProgress(), 0);
    EXPECT_FALSE(state.IsGDPRSigned());
    EXPECT_TRUE(state.IsFirstLaunch());
    EXPECT_FALSE(state.IsRateUsClicked());
    EXPECT_TRUE(state.GetSoundSettings());
    EXPECT_TRUE(state.GetHapticSettings());
    EXPECT_FALSE(Preferences::HasKey("Level")) << "reading writes nothing";
}

// The keys are spelled out as literals on purpose of the check: changing a constant would orphan
// values already stored, and comparing constant with constant would not notice. A fallback of -1
// separates a missing key from a stored 0. FirstLaunch is the inverted one, since marking the
// first launch as done stores 0.
TEST_F(GameStateTest, KeysAreTheStoredNames) {
    EXPECT_STREQ(Keys::СurrentLevel, "Level");
    EXPECT_STREQ(Keys::CurrencyAmount, "Currency");
    state.SetNextLevel();
    state.SetCurrencyAmount(25);
    state.SignGDPR(true);
    state.SetFirstLaunch();
    state.SetRateUsClicked();
    state.SetHapticSettings(false);
    EXPECT_EQ(Preferences::GetInt("Level", -1), 2);
    EXPECT_EQ(Preferences::GetInt("Currency", -1), 25);
    EXPECT_EQ(Preferences::GetInt("GDPRSigned", -1), 1);
    EXPECT_EQ(Preferences::GetInt("FirstLaunch", -1), 0);
    EXPECT_EQ(Preferences::GetInt("RateUsClicked", -1), 1);
    EXPECT_EQ(Preferences::GetInt("SettingsHaptic", -1), 0);
}

// One call adds the reward and advances the level: 30 + 45 = 75 and 6 + 1 = 7.
TEST_F(GameStateTest, AWinStoresTheRewardWithTheAdvance) {
    state.SetCurrencyAmount(30);
    Preferences::SetInt("Level", 6);
    state.SetCurrencyAndNextLevel(45);
    EXPECT_EQ(Preferences::GetInt("Currency", -1), 75);
    EXPECT_EQ(Preferences::GetInt("Level", -1), 7);
    // Both parts are now at or past the limit: the level has no room for one more, and 75 +
    // INT_MAX does not fit in an int.
    Preferences::SetInt("Level", INT_MAX);
    state.SetCurrencyAndNextLevel(INT_MAX);
    EXPECT_EQ(state.GetСurrentLevel(), INT_MAX) << "saturates like each part alone";
    EXPECT_EQ(state.GetCurrencyAmount(), INT_MAX);
}

// The limit applies to the result, so a large change is not cut beforehand. Keys stop at 3 and
// have no floor: 0 + 5 gives 3, while 1 - 2 gives -1.
TEST_F(GameStateTest, CountersClampTheSumNotTheDelta) {
    struct Case {
        const char* what;
        int start;
        int delta;
        int expected;
    };
    const Case keys[] = {{"2+1", 2, 1, 3}, {"3+1", 3, 1, 3}, {"1-2", 1, -2, -1}, {"0+5", 0, 5, 3}};
    for (const auto& c : keys) {
        Preferences::SetInt("ChestRoomKeys", c.start);
        state.SetChestRoomKeysAmount(c.delta);
        EXPECT_EQ(state.GetChestRoomKeysAmount(), c.expected) << "keys " << c.what;
    }
    // The chest box starts over instead of stopping: a sum above 99 becomes 0 and the excess is
    // dropped, so 95 + 10 gives 0 and not 5. Exactly 99 is kept, and so are negative sums.
    const Case box[] = {{"90+9", 90, 9, 99}, {"90+10", 90, 10, 0}, {"50-60", 50, -60, -10}, {"95+10", 95, 10, 0}, {"95+4", 95, 4, 99}};
    for (const auto& c : box) {
        Preferences::SetInt("ChestBoxProgress", c.start);
        state.SetChestBoxProgress(c.delta);
        EXPECT_EQ(state.GetChestBoxProgress(), c.expected) << "chest box " << c.what;
    }
    state.SetCurrencyAmount(-40);
    EXPECT_EQ(state.GetCurrencyAmount(), -40) << "no lower bound on the currency";
}

// Signed overflow is undefined in C++, so the sum has to be limited before it is stored. The
// starting values are planted directly because reaching them by adding would take huge changes.
TEST_F(GameStateTest, CountersSaturateInsteadOfWrapping) {
    Preferences::SetInt("Currency", INT_MAX - 1);
    state.SetCurrencyAmount(10);
    EXPECT_EQ(state.GetCurrencyAmount(), INT_MAX);
    Preferences::SetInt("Currency", INT_MIN + 1);
    state.SetCurrencyAmount(-10);
    EXPECT_EQ(state.GetCurrencyAmount(), INT_MIN);
    Preferences::SetInt("ChestRoomKeys", INT_MIN);
    state.SetChestRoomKeysAmount(-1);
    EXPECT_EQ(state.GetChestRoomKeysAmount(), INT_MIN);
    // Saturation has to come before the over-99 rule. A sum that wrapped to a negative number
    // would pass that rule and be stored as it is.
    Preferences::SetInt("ChestBoxProgress", INT_MAX);
    state.SetChestBoxProgress(1);
    EXPECT_EQ(state.GetChestBoxProgress(), 0) << "a saturated sum is still over 99";
}

TEST_F(GameStateTest, SetLevelIgnoresLevelsBelowOne) {
    wrapper.SetLevel(0);
    wrapper.SetLevel(-3);
    EXPECT_EQ(state.GetСurrentLevel(), 1);
    // The getter alone would not prove the point, because a stored 0 or -3 also reads as 1. The
    // missing key shows that nothing was written.
    EXPECT_FALSE(Preferences::HasKey("Level"));
    wrapper.SetLevel(7);
    EXPECT_EQ(state.GetСurrentLevel(), 7);
}

// The two kinds of flag differ on a stored 2: GetBool compares with 1 and gives false, while the
// named flag tests for non-zero and gives true. The default passed to GetBool counts when the key
// is absent, not when its value is odd, which is why true is passed for the stored 2.
TEST_F(GameStateTest, GenericBoolReadsOnlyOneAsTrueWhileNamedFlagsReadNotZero) {
    Preferences::SetInt("custom", 2);
    EXPECT_FALSE(state.GetBool("custom", true));
    Preferences::SetInt("RateUsClicked", 2);
    EXPECT_TRUE(state.IsRateUsClicked());
    EXPECT_TRUE(state.GetBool("absent", true));
    EXPECT_FALSE(state.GetBool("absent", false));
    state.SetBool("flag", true);
    EXPECT_EQ(Preferences::GetInt("flag", -1), 1);
    EXPECT_EQ(state.GetInt("missing", 42), 42);
    state.SetInt("KeyPicedUpLevel", 5);
    EXPECT_EQ(state.GetInt("KeyPicedUpLevel", 0), 5);
}

// The setting acts twice: the setter changes the listener volume at once, and the controller
// component applies the stored value when it starts. Raising the volume by hand in between
// separates the two, and the step gives the new component a frame to start.
TEST_F(GameStateTest, SoundSettingMutesAtOnceAndStaysMutedAtTheNextStart) {
    engine::AudioListener::SetVolume(1);
    state.SetSoundSettings(false);
    EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
    EXPECT_EQ(Preferences::GetInt("SettingsSound", -1), 0);
    engine::AudioListener::SetVolume(1);  // as after a restart
    engine::CreateObject("Listener").AddComponent<packages::screens::AudioListenerController>();
    harness.Step();
    EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
    state.SetSoundSettings(true);
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
}

// Each row plants a bad value, then reads it through the interface as an int, with flags mapped to
// 0 or 1 so that one table fits them. A value of the wrong kind is not converted: the text "12"
// reads as level 1 and the float 250 as currency 0.
TEST_F(GameStateTest, UnusableStoredValuesReadAsTheDefaultAndAreLoggedOncePerKey) {
    struct Case {
        const char* name;
        void (*store)();
        int (*read)(IBaseGameWrapper&);
        int expected;
        const char* logged;
    };
    const Case cases[] = {
        {"level 0", [] { Preferences::SetInt("Level", 0); }, [](IBaseGameWrapper& s) { return s.GetСurrentLevel(); }, 1,
         "\"Level\" is 0, below 1; reading 1"},
        {"level -7", [] { Preferences::SetInt("Level", -7); }, [](IBaseGameWrapper& s) { return s.GetСurrentLevel(); }, 1,
         "\"Level\" is -7"},
        {"level as text", [] { Preferences::SetString("Level", "12"); },
         [](IBaseGameWrapper& s) { return s.GetСurrentLevel(); }, 1, "\"Level\" holds another kind"},
        {"diamonds as a float", [] { Preferences::SetFloat("Currency", 250.0f); },
         [](IBaseGameWrapper& s) { return s.GetCurrencyAmount(); }, 0, "\"Currency\" holds another kind"},
        {"a named int as text", [] { Preferences::SetString("KeyPicedUpLevel", "4"); },
         [](IBaseGameWrapper& s) { return s.GetInt("KeyPicedUpLevel", -1); }, -1, "\"KeyPicedUpLevel\" holds another kind"},
        {"sound flag as text", [] { Preferences::SetString("SettingsSound", "0"); },
         [](IBaseGameWrapper& s) { return s.GetSoundSettings() ? 1 : 0; }, 1, "\"SettingsSound\" holds another kind"},
    };
    // The order of the rows matters. Clearing the preferences does not clear the memory of which
    // keys were already reported, so the level 0 row must stay ahead of the other level rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::DeleteAll();
        c.store();
        // Created after the value is stored, so the count covers the two reads alone. The second
        // read must return the same default without another message.
        tests::LogCapture log;
        EXPECT_EQ(c.read(state), c.expected);
        EXPECT_EQ(c.read(state), c.expected);
        // Once per key for the run: the level cases share one key, so only its first case logs.
        const bool firstOfItsKey = std::string_view(c.name) != "level -7" && std::string_view(c.name) != "level as text";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), firstOfItsKey ? 1 : 0);
        if (firstOfItsKey) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        }
    }
    // Negative counters are stored values, not faults.
    Preferences::DeleteAll();
    Preferences::SetInt("Currency", -40);
    tests::LogCapture log;
    EXPECT_EQ(state.GetCurrencyAmount(), -40);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(Preferences::GetString("Level", "none"), "none") << "reading never rewrites the store";
}

// Covers the three ways the manager changes scenes: reloading the active one, starting a load that
// waits, and letting the waiting load finish.
TEST(LevelManager, ReloadsTheActiveSceneAndReleasesAHeldLoad) {
    engine::testkit::Harness harness;
    int builds = 0;
    engine::SceneManager::Register("LevelManagerScene", [&builds](engine::Scene& s) {
        ++builds;
        s.CreateObject("Loader").AddComponent<packages::screens::LunaVexLevelManager>();
    });
    engine::SceneManager::Register("LevelManagerNext", [](engine::Scene& s) { s.CreateObject("Next"); });
    harness.LoadScene("LevelManagerScene");
    auto* manager = engine::FindObjectOfType<packages::screens::LunaVexLevelManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->ILoader(), manager);

    // The builder ran once for the first load, so a count of 2 proves the rebuild. The argument is
    // not the name of a scene registered here, and the active scene is the one reloaded.
    manager->ReloadScene("level_win");
    harness.Step();
    EXPECT_EQ(builds, 2);

    // The reload replaced the scene and the manager in it, so the earlier pointer must not be used
    // again.
    manager = engine::FindObjectOfType<packages::screens::LunaVexLevelManager>();
    {
        tests::LogCapture log;
        manager->LoadScene("LevelManagerNext");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no background load")) << "nothing held yet";
    }
    manager->StartAsyncLoad("LevelManagerNext");
    harness.Step(5);
    EXPECT_EQ(engine::Find("Next"), nullptr) << "activation is held back";
    // Here LoadScene serves as the release: the scene named in StartAsyncLoad appears, whatever
    // name is passed now. Without a held load, the same call only logged a warning above.
    manager->LoadScene("ignored name");
    harness.Step();
    EXPECT_NE(engine::Find("Next"), nullptr);
}

}  // namespace
