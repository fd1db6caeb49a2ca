/*
 * Picks a prize, shows it and pays it out once. Start chooses a catalogue product, or an amount of
 * diamonds when no product can be given, and begins a once-a-second check of the ad button. The
 * free button, a rewarded ad and the variant's timer all end in OpenChestBox, where the opened
 * flag lets just the first one pay. After that NextClicked leaves, either to the chest room or by
 * reloading the scene. The derived screen changes behaviour through two virtual methods, AdsUsable
 * and ReportOpened.
 */
#include "packages/screens/rewards/ChestBoxScreen.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/UIScreensLayer.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"
#include "packages/screens/rewards/PrizeChoice.h"
#include "packages/screens/shop/ProductsContainer.h"

namespace packages::screens::rewards {

void ChestBoxScreen::SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

void ChestBoxScreen::OnEnable() {
    BaseScreenController::OnEnable();
    if (auto* button = _getPrizeButton.Get()) button->onClick.AddListener([this] { GetPrizeClicked(); });
    if (auto* button = _nextButton.Get()) button->onClick.AddListener([this] { NextClicked(); });
    if (auto* button = _noThanksButton.Get()) button->onClick.AddListener([this] { NextClicked(); });
    if (auto* button = _openForFreeButton.Get()) button->onClick.AddListener([this] { OpenChestBox(); });
}

// Undoes OnEnable, so that enabling the screen again does not leave two handlers on a button. It
// clears the whole click list, including listeners added by other code.
void ChestBoxScreen::OnDisable() {
    for (const auto* button : {&_getPrizeButton, &_nextButton, &_noThanksButton, &_openForFreeButton}) {
        if (auto* b = button->Get()) b->onClick.RemoveAllListeners();
    }
}

// Used for analytics; without game state the level is reported as 1.
int ChestBoxScreen::Level() {
    auto* wrapper = BaseWrapper();
    return wrapper ? wrapper->GetСurrentLevel() : 1;
}

// The layer name has to be read before ChoosePrize, which places the model on that layer. The
// free-or-ad choice must be set before this runs, since the presets are switched here once.
void ChestBoxScreen::Start() {
    if (const auto* layer = GetComponent<UIScreensLayer>()) _currentLayer = layer->LayerName;
    if (auto* button = _getPrizeButton.Get()) {
        _adsOnImage = button->Object().FindChild(AdsOnImageName);
        _adsOffImage = button->Object().FindChild(AdsOffImageName);
    }
    _analitics = engine::FindObjectOfType<analytics::AnalyticsManager>(true);
    if (auto* analytics = _analitics.Get()) analytics->ChestBoxShown(Level());
    ChoosePrize();
    StartRoutine(ButtonState());
    SetActive(_openForFreePreset, _openForFree);
    SetActive(_openForAdPreset, !_openForFree);
}

// Builds the candidates from the catalogue without its diamond prizes and lets ChooseProductPrize
// pick, with the scene's fixed ids and groups as input. A missing catalogue or an empty choice
// leaves the prize null, which means diamonds from here on.
void ChestBoxScreen::ChoosePrize() {
    _container = ProductsContainer::Find();
    _prize = nullptr;
    if (auto* container = _container.Get()) {
        allProducts.clear();
        for (const Product* product : Pointers(*container)) {
            if (!IsDiamondPrize(*product)) allProducts.push_back(product);
        }
        const Product* prize = ChooseProductPrize(*container, allProducts, _scaticFirstProducts, _useGroup, _prizeGroupId,
                                                  engine::Random::Source());
        _prize = prize ? Owning(*container, prize) : nullptr;
    }
    if (_prize == nullptr) {
        ShowDiamondsPrize();
        return;
    }
    if (auto* point = _prizePoint.Get()) {
        // An unknown layer name gives a negative index, and layer 5 is used instead.
        const int layer = engine::LayerMask::NameToLayer(_currentLayer);
        // The model's picture takes the prize point's place, between the box and its buttons.
        const auto* rect = point->GetComponent<engine::ui::RectTransform>();
        // A prize point without a RectTransform gets a 300 by 300 picture.
        const engine::Vec2 size = rect != nullptr ? rect->sizeDelta : engine::Vec2{300, 300};
        PlacePrize(*_prize, _container.Get(), *point, PreviewPlacement{PreviewScale}, layer >= 0 ? layer : 5, size);
    }
    // The diamond text would otherwise stay visible over the product.
    if (auto* text = _diamondPrizeText.Get()) text->Object().SetActive(false);
}

void ChestBoxScreen::ShowDiamondsPrize() {
    // The amount is drawn now and kept, so the number shown is the number paid later. A range that
    // does not ascend pays its first value: 200 and 100 give 200.
    const auto [low, high] = _diamondsRange;
    _prizeDiamondsCount = high > low ? engine::Random::Range(low, high) : low;
    ShowPrizeText(std::to_string(_prizeDiamondsCount), true);
}

// Moves the text under the prize point with no offset, so it stands where a model would have been.
// Without a text object nothing is shown, yet the amount is still paid.
void ChestBoxScreen::ShowPrizeText(const std::string& value, bool diamonds) {
    auto* text = _diamondPrizeText.Get();
    if (text == nullptr) return;
    text->SetText(value);
    if (engine::SceneObject* icon = text->Object().FindChild(PrizeIconName)) icon->SetActive(diamonds);
    if (auto* point = _prizePoint.Get()) {
        text->Object().SetParent(point, false);
        if (auto* rect = text->GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition = {0, 0};
    }
    text->Object().SetActive(true);
}

// The item name for analytics: group "hat" with id 7 gives "hat-7", and 150 diamonds give "150".
std::string ChestBoxScreen::PrizeItem() const {
    return _prize ? _prize->GroupId() + "-" + std::to_string(_prize->Id()) : std::to_string(_prizeDiamondsCount);
}

bool ChestBoxScreen::AdsUsable() const {
    const auto* manager = ScenManager();
    const auto* ads = manager ? manager->AdsManager() : nullptr;
    return engine::Input::Reachability() != engine::NetworkReachability::NotReachable && ads != nullptr && ads->RewardedIsLoaded();
}

void ChestBoxScreen::SetAdsImages(bool adsOn) {
    SetActive(_adsOnImage, adsOn);
    SetActive(_adsOffImage, !adsOn);
}

// Has no end of its own. Repeating the check lets the button follow an ad that loads or a network
// that drops, within about a second. AdsUsable is virtual, so the variant's rule applies here too.
engine::Routine ChestBoxScreen::ButtonState() {
    while (true) {
        // Test mode enables the button without asking about ads; pressing it still goes through
        // ShowRewarded.
        const bool usable = _testMode || AdsUsable();
        if (auto* button = _getPrizeButton.Get()) button->interactable = usable;
        SetAdsImages(usable);
        co_await engine::Seconds(ButtonStateSeconds);
    }
}

void ChestBoxScreen::GetPrizeClicked() {
    if (_opened) return;
    auto* manager = ScenManager();
    auto* ads = manager ? manager->AdsManager() : nullptr;
    if (ads == nullptr) {
        engine::Log::Error("ChestBoxScreen: no ads facade; the box stays closed");
        return;
    }
    // The callback may come after the screen is gone, so it holds a Ref and looks the screen up
    // again instead of capturing this.
    const engine::Ref<ChestBoxScreen> self = Self<ChestBoxScreen>();
    ads->ShowRewarded(RewardedPlacement, [self] {
        if (ChestBoxScreen* screen = self.Get()) screen->OpenChestBox();
    });
}

void ChestBoxScreen::OpenChestBox() {
    if (_opened) return;
    // Set before anything is paid. A free press during the variant's two seconds, or an ad
    // callback after it has opened, then finds the flag and returns.
    _opened = true;
    SetActive(_openClickedPreset, true);
    SetActive(_openForAdPreset, false);
    SetActive(_openForFreePreset, false);
    if (auto* animator = _animator.Get()) animator->SetTrigger(OpenTrigger);
    // A product is recorded in the catalogue and the method ends here, so the diamond amount below
    // is not touched.
    if (_prize != nullptr) {
        if (auto* container = _container.Get()) {
            RecordPrize(*container, *_prize);
        } else {
            engine::Log::Error("ChestBoxScreen: the catalogue is gone; the prize is not recorded");
        }
        ReportOpened(PrizeItem(), true);
        return;
    }
    if (auto* wrapper = BaseWrapper()) {
        wrapper->SetCurrencyAmount(_prizeDiamondsCount);
    } else {
        engine::Log::Error("ChestBoxScreen: no game state; the diamonds are not stored");
    }
    // The counter only follows the payment: if no tagged object carries one, the diamonds have
    // already been handed to the game state.
    if (engine::SceneObject* global = engine::FindWithTag(DynamicChangeableNumber::GlobalTag, true)) {
        if (auto* counter = global->GetComponent<DynamicChangeableNumber>()) counter->SetDeltaNumber(0.5f, 0.7f, _prizeDiamondsCount, false);
    }
    ReportOpened(PrizeItem(), false);
}

void ChestBoxScreen::ReportOpened(const std::string& item, bool product) {
    auto* analytics = _analitics.Get();
    if (analytics == nullptr) return;
    analytics->ChestBoxOpened(Level(), item);
    // A product also counts as a new item; diamonds do not.
    if (product) analytics->NewItemApplied(Level(), item);
}

// With 2 keys this is true and with 3 it is false. Missing game state also gives true, which sends
// NextClicked to the scene reload.
bool ChestBoxScreen::SetChestRoomAfter() {
    auto* wrapper = BaseWrapper();
    return wrapper == nullptr || wrapper->GetChestRoomKeysAmount() < ChestRoomKeys;
}

void ChestBoxScreen::NextClicked() {
    // A second press before the scene goes would load it twice.
    if (_leaving) return;
    _leaving = true;
    // Enough keys lead to the chest room. If there is no screens manager to show it, control falls
    // through to the reload, so the player can still go on.
    if (!SetChestRoomAfter()) {
        if (auto* manager = ScenManager()) {
            manager->ShowChestRoom();
            return;
        }
    }
    if (auto* loader = LevelLoader()) {
        loader->ReloadScene(NextPlacement);
    } else {
        engine::Log::Error("ChestBoxScreen: no level loader to go on");
    }
}

// --- The daily-bonus variant ---------------------------------------------------------------------------

void CustomChestBoxScreen::Start() {
    // The base chooses the prize first; the timer must not open a box that has none yet.
    ChestBoxScreen::Start();
    StartRoutine(OpenBySelf());
}

engine::Routine CustomChestBoxScreen::OpenBySelf() {
    co_await engine::Seconds(SelfOpenSeconds);
    // Does nothing if the box was opened during the wait.
    OpenChestBox();
}

// Leaves out the network check of the base, so a loaded ad is enough.
bool CustomChestBoxScreen::AdsUsable() const {
    const auto* manager = ScenManager();
    const auto* ads = manager ? manager->AdsManager() : nullptr;
    return ads != nullptr && ads->RewardedIsLoaded();
}

void CustomChestBoxScreen::ReportOpened(const std::string& item, bool product) {
    // The base reports the opening first, then the same item name goes out as the daily bonus.
    ChestBoxScreen::ReportOpened(item, product);
    if (auto* analytics = Analytics()) analytics->DailyBonusRewardReceived(0, item);
}

}  // namespace packages::screens::rewards
