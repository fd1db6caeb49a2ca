#pragma once
// The authored screens layout with a game state and a loader that records what it is asked, in the
// headless game.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/content/ScreenScene.h"
#include "packages/ads/IAdsManagerView.h"
#include "game/testing/GameHarness.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/screens/ILevelLoader.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/layout/ScreenLayout.h"
#include "packages/availability/ServicesAvailabilityComponent.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "packages/remote-config/RemoteConfigComponent.h"

namespace tests {

struct RecordingLoader final : engine::Behaviour, packages::screens::ILevelLoader {
    std::vector<std::string> reloads;
    void ReloadScene(const std::string& adName) override { reloads.push_back(adName); }
    void StartAsyncLoad(const std::string&) override {}
    void LoadScene(const std::string&) override {}
};

// The ads facade as a person answers it: rewarded requests wait until the test watches or skips them.
struct StandInAds final : engine::Behaviour, packages::ads::IAdsManagerView {
    struct Request {
        std::string placement;
        packages::ads::AdAction granted, notGranted;
    };
    bool rewardedLoaded = true;
    std::vector<Request> rewarded;
    bool IsShowingInterstitialAd() const override { return false; }
    bool InterstitialIsLoaded() const override { return false; }
    bool RewardedIsLoaded() const override { return rewardedLoaded; }
    void ShowBanner() override {}
    void DisplayBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void LoadInterstitial() override {}
    void ShowInterstitial(const std::string&, packages::ads::AdAction action) override {
        if (action) action();
    }
    void ShowRewarded(const std::string& adName, packages::ads::AdAction action, packages::ads::AdAction notGranted) override {
        rewarded.push_back({adName, std::move(action), std::move(notGranted)});
    }
    void ShowRewardedReverse(const std::string& adName, packages::ads::AdAction action, packages::ads::AdAction notGranted) override {
        ShowRewarded(adName, std::move(action), std::move(notGranted));
    }
    void ShowSplash() override {}
    // The last request, watched to the end or closed without its reward.
    void Answer(bool watched) {
        Request request = std::move(rewarded.back());
        rewarded.pop_back();
        if (watched && request.granted) request.granted();
        if (!watched && request.notGranted) request.notGranted();
    }
};

// `more` adds to the scene before the screens are built (a hero, say).
inline game::testing::Game LevelScreensGame(const std::function<void()>& more = {}) {
    return game::testing::Game::WithScene([more](engine::Scene&) {
        engine::CreateObject("AdsManager").AddComponent<StandInAds>();
        // The configuration, as the loading scene leaves it for every later scene.
        engine::CreateObject("AnalyticsManager").AddComponent<packages::availability::ServicesAvailabilityComponent>();
        engine::SceneObject& config = engine::CreateObject("RemoteConfig");
        config.SetTag(std::string(packages::remoteconfig::RemoteConfigTag));
        config.AddComponent<packages::remoteconfig::RemoteConfigComponent>();
        if (more) more();
        auto& level = engine::CreateObject("LevelManager");
        level.AddComponent<packages::screens::BaseGameWrapper>();
        level.AddComponent<RecordingLoader>();
        game::content::RegisterScreenLayoutTypes();
        packages::screens::ScreenLayout::BuildScene(game::content::ScreenSceneName);
    });
}

inline packages::screens::LunaVexScreensManager& ScreensOf(game::testing::Game& game) {
    return *game.Find<packages::screens::LunaVexScreensManager>();
}

inline StandInAds& AdsOf(game::testing::Game& game) { return *game.Find<StandInAds>(); }

inline RecordingLoader& LoaderOf(game::testing::Game& game) { return *game.Find<RecordingLoader>(); }

// The named element under a root, searched at every depth: the first one shown, else the first one
// (a root may hold variants of one layout, one of them shown).
inline engine::SceneObject* ElementOf(game::testing::Game& game, const char* root, const std::string& name) {
    engine::SceneObject* object = ScreensOf(game).Root(root);
    if (object == nullptr) return nullptr;
    engine::SceneObject* first = nullptr;
    std::vector<engine::SceneObject*> open{object};
    while (!open.empty()) {
        engine::SceneObject* at = open.back();
        open.pop_back();
        if (at->Name() == name) {
            if (at->ActiveInHierarchy()) return at;
            if (first == nullptr) first = at;
        }
        for (int i = at->ChildCount() - 1; i >= 0; --i) open.push_back(&at->Child(i));
    }
    return first;
}

inline bool Visible(game::testing::Game& game, const char* root, const std::string& name) {
    const engine::SceneObject* element = ElementOf(game, root, name);
    return element != nullptr && element->ActiveInHierarchy();
}

inline engine::ui::Button& ButtonOf(game::testing::Game& game, const char* root, const std::string& name) {
    return *ElementOf(game, root, name)->GetComponent<engine::ui::Button>();
}

inline int Seconds(float seconds) { return static_cast<int>(seconds * 60.0f) + 1; }

}  // namespace tests
