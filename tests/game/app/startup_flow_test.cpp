// From the loading scene to the start screen, as the program runs it: the loading bar, the consent
// screen when it is due, what the ad mediation service is told, the game scene loaded beside the
// loading scene once, and the reloads of the game scene with and without an interstitial.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/EngineSystems.h"
#include "engine/app/TestHarness.h"
#include "engine/core/Screen.h"
#include "engine/core/Core.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UI.h"
#include "engine/ui/SystemLanguage.h"
#include "game/app/StartupScene.h"
#include "game/content/SampleScene.h"
#include "game/level/CustomLevelLoader.h"
#include "game/level/LoadingScenesComponent.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "platform/ads/AdMediation.h"
#include "tests/support/LogCapture.h"

namespace {

int Loaded(const char* name) {
    int count = 0;
    engine::SceneManager& scenes = engine::Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i) count += scenes.SceneAt(i).Name() == name ? 1 : 0;
    return count;
}

// A missing consent object or canvas group reads as 0, the same as a screen that is fully faded
// out, so callers can poll this before the scene has built anything.
float ConsentAlpha() {
    engine::SceneObject* consent = engine::Find("GDPR", true);
    const auto* group = consent ? consent->GetComponent<engine::ui::CanvasGroup>() : nullptr;
    return group ? group->alpha : 0;
}

// Polled from RunUntil while scenes are still loading, so a missing manager or a missing root
// means "not yet" and gives false.
bool StartScreenUp() {
    const auto* manager = engine::FindObjectOfType<packages::screens::LunaVexScreensManager>();
    const engine::SceneObject* root = manager ? manager->Root("StartScreen") : nullptr;
    return root != nullptr && root->ActiveSelf();
}

// The harness with the engine's services (UI, physics, audio), as the program runs headless.
void InstallServices(engine::testkit::Harness& harness) {
    engine::Screen::SetSize(540, 960);
    engine::InstallEngineSystems(harness.GetWorld(), {});
}

// The constructor installs the services and registers both scenes but loads nothing. A test can
// therefore store its preferences first and then call Launch, which starts the flow.
struct StartUp : ::testing::Test {
    engine::testkit::Harness harness;
    tests::LogCapture log;
    StartUp() {
        InstallServices(harness);
        game::app::RegisterStartupScene();
        game::content::RegisterSampleScene();
    }
    ~StartUp() override { engine::SetLanguageOverride(""); }
    void Launch() { harness.GetWorld().Scenes().LoadSceneNow(game::app::kStartupScene); }
    // Counts captured lines whose whole text equals the prefix plus the event, whatever their log
    // level. "First Launch" matches "[Analytics Manager]: First Launch" but not a line with
    // anything after it. The capture lives as long as the fixture, so the count covers the whole
    // test.
    int Reported(std::string_view event) const {
        int n = 0;
        for (const auto& [level, text] : log.lines) n += text == "[Analytics Manager]: " + std::string(event) ? 1 : 0;
        return n;
    }
    // Taps the centre of the button's rectangle on the screen. A failed ASSERT in this helper only
    // leaves the helper, and the calling test runs on.
    void TapPlay() {
        engine::SceneObject* play = engine::Find("Button_Play");
        ASSERT_NE(play, nullptr);
        const engine::Rect r = play->GetComponent<engine::ui::RectTransform>()->ScreenRect();
        harness.Tap({r.x + r.width / 2, r.y + r.height / 2});
    }
};

TEST_F(StartUp, AFirstLaunchWaitsForPlayOnTheConsentScreen) {
    Launch();
    // At 60 steps a second, 600 frames give the screen ten seconds to fade in fully.
    ASSERT_TRUE(harness.RunUntil([] { return ConsentAlpha() >= 1; }, 600));
    // Another half second, so that a game scene loading without consent would have time to appear.
    // Checked at once, the zero below could pass merely because it was too early.
    harness.Step(30);
    EXPECT_EQ(Loaded(game::content::SampleSceneName), 0) << "nothing goes on before Play";
    EXPECT_FALSE(platform::AdMediation::Get().UserConsent());
    // The default of 1 differs from the expected 0, so this passes only if the startup really
    // stored the value.
    EXPECT_EQ(engine::Preferences::GetInt("FirstLaunch", 1), 0);
    EXPECT_EQ(Reported("First Launch"), 1);
    EXPECT_EQ(Reported("Consent Window Shown"), 1);
    EXPECT_FALSE(engine::Find("InitObject", true)->FindChild("AdsManager")->ActiveSelf());

    TapPlay();
    TapPlay();  // a second tap while the game loads
    ASSERT_TRUE(harness.RunUntil(StartScreenUp, 900));
    EXPECT_EQ(engine::Preferences::GetInt("GDPRSigned", 0), 1);
    EXPECT_TRUE(platform::AdMediation::Get().UserConsent());
    EXPECT_EQ(Reported("Consent Received"), 1) << "the hidden consent screen takes no second tap";
    // Both scenes are counted rather than just found, so a second load, for instance from the
    // second tap, would show up as 2.
    EXPECT_EQ(Loaded(game::content::SampleSceneName), 1);
    EXPECT_EQ(Loaded(game::level::LoadingScenesComponent::ScreenSceneName), 1);
    EXPECT_TRUE(engine::Find("InitObject", true)->FindChild("AdsManager")->ActiveSelf());
    EXPECT_LT(ConsentAlpha(), 0.01f);
}

// Does without the fixture because each case needs a world of its own. The scenes are registered
// once, ahead of the loop, and every harness below loads them from there.
TEST(StartUpWithoutConsentScreen, TheGameLoadsAtOnce) {
    game::app::RegisterStartupScene();
    game::content::RegisterSampleScene();
    struct Case {
        const char* what;
        bool signedBefore;
        bool formOn;
        const char* language;
        bool consentPassed;
    } cases[] = {
        {"consent stored earlier", true, true, "en", true},
        {"the form switched off", false, false, "en", false},
        {"the Chinese texts", false, true, "zh_CN", false},
    };
    // The first case stores GDPRSigned as 1 and the later ones expect 0, so the cases rely on a
    // new harness not carrying preferences over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SetLanguageOverride(c.language);
        engine::testkit::Harness run;
        InstallServices(run);
        // Only departures from the defaults are stored. The Chinese case touches neither
        // preference, so the language alone must keep the consent screen away.
        if (c.signedBefore) engine::Preferences::SetInt("GDPRSigned", 1);
        if (!c.formOn) engine::Preferences::SetInt("show_gdpr_consent_form", 0);
        run.GetWorld().Scenes().LoadSceneNow(game::app::kStartupScene);
        run.Step(2);
        const auto* terms = engine::Find("Text_AcceptTerms", true)->GetComponent<engine::ui::Text>();
        const bool chinese = std::string(c.language) == "zh_CN";
        // With the Chinese texts the line is blanked; otherwise it reads the language's terms line.
        EXPECT_EQ(terms->GetText().empty(), chinese) << terms->GetText();
        float shown = 0;
        // Keeps the highest alpha seen over all polls, taken before the start screen is tested so
        // that the last poll counts too. A consent screen that faded in and out again would be
        // missed by a single look at the end.
        ASSERT_TRUE(run.RunUntil([&] {
            shown = std::max(shown, ConsentAlpha());
            return StartScreenUp();
        }, 900));
        EXPECT_EQ(shown, 0) << "the consent screen never showed";
        // Skipping the form is not the same as consenting: the mediation service hears of consent
        // only in the case where it was stored earlier.
        EXPECT_EQ(platform::AdMediation::Get().UserConsent(), c.consentPassed);
        EXPECT_EQ(engine::Preferences::GetInt("GDPRSigned", 0), c.signedBefore ? 1 : 0);
    }
    engine::SetLanguageOverride("");
}

TEST_F(StartUp, ReloadsGoThroughTheInterstitialUnlessACheckObjectIsActive) {
    // Both values have to be stored before Launch. The signed consent takes the flow straight to
    // the start screen, with no Play to tap.
    engine::Preferences::SetInt("GDPRSigned", 1);
    engine::Preferences::SetInt("Level", 3);  // interstitials start at level 2
    Launch();
    ASSERT_TRUE(harness.RunUntil(StartScreenUp, 900));
    platform::AdMediation& mediation = platform::AdMediation::Get();
    int displayed = 0;
    mediation.Interstitial.OnAdDisplayedEvent.AddListener([&](const std::string&, const platform::AdInfo&) { ++displayed; });
    // Looks the component up anew at each call, because a reload replaces the level manager and a
    // kept pointer would dangle.
    auto loader = [] { return engine::Find(game::content::LevelManagerName)->GetComponent<game::level::CustomLevelLoader>(); };

    // 25 check objects, only the 21st active: only the first 20 count, so the interstitial comes first.
    std::vector<engine::Ref<engine::SceneObject>> checks;
    // Index 20 is the first one past the limit. If the loader looked at 21 objects it would find
    // this one active, skip the interstitial and leave the displayed count at 0.
    for (int i = 0; i < 25; ++i) {
        engine::SceneObject& object = engine::CreateObject("Check" + std::to_string(i));
        object.SetActive(i == 20);
        checks.emplace_back(&object);
    }
    loader()->checkObjects = checks;
    harness.Step(60);
    loader()->ReloadScene("level_fail");
    // Kept only to compare addresses: the reload destroys this object, so it must not be
    // dereferenced afterwards. While loading, Find may return null, which differs from the old
    // address too, so the wait also asks for the start screen.
    const engine::SceneObject* first = engine::Find("GameManager");
    ASSERT_TRUE(harness.RunUntil([&] { return engine::Find("GameManager") != first && StartScreenUp(); }, 900));
    EXPECT_EQ(displayed, 1) << "the interstitial opened before the reload";
    EXPECT_EQ(Loaded("loading"), 0) << "a reload replaces every scene";

    // An active check object: at once, no interstitial.
    engine::SceneObject& busy = engine::CreateObject("Busy");
    // Created after the first reload, which would have removed it, and left active as the only
    // entry in the list.
    loader()->checkObjects = {engine::Ref<engine::SceneObject>(&busy)};
    const engine::SceneObject* before = engine::Find("GameManager");
    loader()->ReloadScene("level_fail");
    ASSERT_TRUE(harness.RunUntil([&] { return engine::Find("GameManager") != before; }, 120));
    // Still the one display from the first reload, so the second went ahead without an
    // interstitial.
    EXPECT_EQ(displayed, 1);
}

// Switching the holder off and on enables the component a second time, after the first load has
// had two frames to finish. Loading at every enable would make the count 2.
TEST(LoadingScenes, EnablingTwiceLoadsTheScreensSceneOnce) {
    engine::testkit::Harness harness;
    InstallServices(harness);
    game::content::RegisterSampleScene();
    engine::SceneObject& holder = engine::CreateObject("Holder");
    holder.AddComponent<game::level::LoadingScenesComponent>();
    harness.Step(2);
    holder.SetActive(false);
    holder.SetActive(true);
    harness.Step(2);
    EXPECT_EQ(Loaded(game::level::LoadingScenesComponent::ScreenSceneName), 1);
}

}  // namespace
