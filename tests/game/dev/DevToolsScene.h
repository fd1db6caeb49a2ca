/*
 * Gives the tool tests a game whose ads and level loading are fakes that note what they were
 * asked. DevToolsGame passes the harness a function that stores the level, adds the services and
 * fakes, and builds the screens last. The fakes are components in that scene, so a test finds them
 * by type and reads their lists after pressing something. PanelOf and Shake act on the game it
 * returns.
 */
#pragma once
// The screens and the testers' tools as the game builds them, over a recording ads facade and loader.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "game/content/ScreenScene.h"
#include "game/content/ShopCatalogue.h"
#include "game/dev/DevelopmentPanel.h"
#include "game/level/LevelCompositionLoader.h"
#include "game/level/NextLevelPreLoadComponent.h"
#include "game/testing/GameHarness.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/availability/ServicesAvailabilityComponent.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "packages/remote-config/RemoteConfigComponent.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/screens/LunavexBasePersistentFields.h"
#include "packages/screens/ILevelLoader.h"

namespace tests {

// Only reloads are noted, each with the name passed along; the other two requests are dropped, so
// the scene stays as it is.
struct DevRecordingLoader final : engine::Behaviour, packages::screens::ILevelLoader {
    std::vector<std::string> reloads;
    void ReloadScene(const std::string& adName) override { reloads.push_back(adName); }
    void StartAsyncLoad(const std::string&) override {}
    void LoadScene(const std::string&) override {}
};

// Notes the banner calls in order and reports no other ad as loaded or showing.
struct BannerAds final : engine::Behaviour, packages::ads::IAdsManagerView {
    std::vector<std::string> calls;
    bool IsShowingInterstitialAd() const override { return false; }
    bool InterstitialIsLoaded() const override { return false; }
    bool RewardedIsLoaded() const override { return false; }
    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void DisplayBanner() override { calls.push_back("DisplayBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void DestroyBanner() override { calls.push_back("DestroyBanner"); }
    void LoadInterstitial() override {}
    // Counts as finished at once: the action runs inside the call, so whatever waits for the ad
    // goes on. An empty action is skipped.
    void ShowInterstitial(const std::string&, packages::ads::AdAction action) override {
        if (action) action();
    }
    // Neither callback runs here or in the reverse variant, so a flow that waits for a reward does
    // not continue.
    void ShowRewarded(const std::string&, packages::ads::AdAction, packages::ads::AdAction) override {}
    void ShowRewardedReverse(const std::string&, packages::ads::AdAction, packages::ads::AdAction) override {}
    void ShowSplash() override {}
};

// distribution: built as a distribution build would be; catalogue: with the level scene's shop catalogue.
inline game::testing::Game DevToolsGame(int storedLevel = 1, bool distribution = false, bool catalogue = false) {
    // Captured by value, so the function does not depend on the arguments of a call that has
    // already returned.
    return game::testing::Game::WithScene([storedLevel, distribution, catalogue](engine::Scene& scene) {
        // The variable belongs to the whole process. It is set before any object is created and
        // cleared at the end, so that the next game is not built as a distribution build too.
        if (distribution) setenv("FASTLANE_DISTRIBUTION", "true", 1);
        engine::Preferences::SetInt(packages::screens::LunavexBasePersistentFields::СurrentLevel, storedLevel);
        engine::CreateObject("AnalyticsManager").AddComponent<packages::availability::ServicesAvailabilityComponent>();
        auto& config = engine::CreateObject("RemoteConfig");
        config.SetTag(std::string(packages::remoteconfig::RemoteConfigTag));
        config.AddComponent<packages::remoteconfig::RemoteConfigComponent>();
        engine::CreateObject("AdsManager").AddComponent<BannerAds>();
        auto& level = engine::CreateObject("LevelManager");
        level.AddComponent<packages::screens::BaseGameWrapper>();
        level.AddComponent<DevRecordingLoader>();
        auto& store = engine::CreateObject("LevelCompositionLoader");
        store.AddComponent<packages::screens::BaseGameWrapper>();
        store.AddComponent<game::level::LevelCompositionLoader>();
        store.AddComponent<game::level::NextLevelPreLoadComponent>();
        // Without the catalogue there is no ProductsContainer, and pressing the skin button ends
        // the process.
        if (catalogue) game::content::ShopCatalogue();
        game::content::BuildScreenScene(scene);
        unsetenv("FASTLANE_DISTRIBUTION");
    });
}

// Not for a distribution build, where Find returns null.
inline game::dev::DevelopmentPanel& PanelOf(game::testing::Game& game) { return *game.Find<game::dev::DevelopmentPanel>(); }

// The shake is only queued; the step lets the panel see it.
inline void Shake(game::testing::Game& game) {
    engine::Input::Get()->QueueShake();
    game.Step();
}

}  // namespace tests
