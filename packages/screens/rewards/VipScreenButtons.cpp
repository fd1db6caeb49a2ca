/*
 * Runs the two buttons of the offer. While enabled, the claim button polls whether an ad can be
 * shown; a press goes to the ads object, and its callback swaps the screens and reports the level.
 * The decline button needs no ad: it moves the level on and loads the active scene again. Both
 * look up what they use in OnEnable and test it at each use, so a missing object costs just the
 * step that needs it.
 */
#include "packages/screens/rewards/VipScreenButtons.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/animation/Animator.h"
#include "engine/ui/Button.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/LunaVexScreensManager.h"

namespace packages::screens::rewards {

// Pairs with OnDisable: without the removal there, a second enable would leave two listeners and
// one press would ask for two ads.
void VipScreenClaimButton::OnEnable() {
    if (engine::SceneObject* screens = engine::Find(LunaVexScreensManager::ObjectName, true)) {
        _lunaVexScreensManager = screens->GetComponent<LunaVexScreensManager>();
    }
    if (engine::SceneObject* ads = engine::Find("AdsManager", true)) _adsManager = ads->GetInterface<ads::IAdsManagerView>();
    if (engine::SceneObject* analytics = engine::Find("AnalyticsManager", true)) {
        _analyticsManager = analytics->GetComponent<analytics::AnalyticsManager>();
    }
    _claimButton = GetComponent<engine::ui::Button>();
    _baseGameWrapper = GetComponent<IBaseGameWrapper>();
    if (auto* button = _claimButton.Get()) button->onClick.AddListener([this] { BeginVipLevel(); });
    StartRoutine(UpdateState());
}

void VipScreenClaimButton::OnDisable() {
    if (auto* button = _claimButton.Get()) button->onClick.RemoveAllListeners();
}

// Loops without an exit of its own. Button and mark are set from one result, so exactly one of
// them is on; an ad that loads just after a pass shows up about a second later.
engine::Routine VipScreenClaimButton::UpdateState() {
    while (true) {
        const auto* ads = _adsManager.Get();
        const bool canWatch =
            engine::Input::Reachability() != engine::NetworkReachability::NotReachable && ads != nullptr && ads->RewardedIsLoaded();
        if (auto* button = _claimButton.Get()) button->interactable = canWatch;
        if (auto* mark = adsOffImage.Get()) mark->SetActive(!canWatch);
        co_await engine::Seconds(UpdateSeconds);
    }
}

// Changes no screen itself: the offer stays open until the ad's callback arrives.
void VipScreenClaimButton::BeginVipLevel() {
    auto* ads = _adsManager.Get();
    if (ads == nullptr) {
        engine::Log::Error("VipScreenClaimButton: no ads facade; the offer stays");
        return;
    }
    // The ad may outlast this button, so the callback holds a Ref and does nothing once the button
    // is gone.
    const engine::Ref<VipScreenClaimButton> self = Self<VipScreenClaimButton>();
    ads->ShowRewarded(RewardedPlacement, [self] {
        if (VipScreenClaimButton* button = self.Get()) button->BeginVipLevelCallback();
    });
}

void VipScreenClaimButton::BeginVipLevelCallback() {
    // The screen swap and the report are independent; a missing manager does not stop the report.
    if (auto* screens = _lunaVexScreensManager.Get()) {
        screens->HideVipLevelScreen();
        screens->ShowStartScreen();
    }
    auto* wrapper = _baseGameWrapper.Get();
    // Without a game wrapper the level is reported as 1.
    if (auto* analytics = _analyticsManager.Get()) analytics->BonusLevelStarted(wrapper ? wrapper->GetСurrentLevel() : 1);
}

// The animator is looked for two levels up; a missing parent, grandparent or animator makes this a
// no-op.
void VipScreenClaimButton::EnableScreenAnimation() {
    engine::SceneObject* parent = Object().Parent();
    engine::SceneObject* grandparent = parent ? parent->Parent() : nullptr;
    if (auto* animator = grandparent ? grandparent->GetComponent<engine::Animator>() : nullptr) animator->SetTrigger(VipScreenClose);
}

void VipScreenNoThanksButton::OnEnable() {
    _noThanksButton = GetComponent<engine::ui::Button>();
    _baseGameWrapper = GetComponent<IBaseGameWrapper>();
    if (auto* button = _noThanksButton.Get()) button->onClick.AddListener([this] { SkipVipLevel(); });
}

void VipScreenNoThanksButton::OnDisable() {
    if (auto* button = _noThanksButton.Get()) button->onClick.RemoveAllListeners();
}

void VipScreenNoThanksButton::SkipVipLevel() {
    // A second press before the load would skip a second level.
    if (_skipped) return;
    _skipped = true;
    // The level must move on before the load, so that the reloaded scene starts from the new one.
    // Without a wrapper the same level is loaded again.
    if (auto* wrapper = _baseGameWrapper.Get()) {
        wrapper->SetNextLevel();
    } else {
        engine::Log::Error("VipScreenNoThanksButton: no game state; the level is not skipped");
    }
    engine::SceneManager& scenes = engine::Scenes();
    if (const engine::Scene* active = scenes.ActiveScene()) {
        scenes.LoadScene(active->Name(), engine::LoadMode::Single);
    } else {
        engine::Log::Error("VipScreenNoThanksButton: no active scene to load again");
    }
}

}  // namespace packages::screens::rewards
