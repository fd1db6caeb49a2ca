/*
 * Runs one chest from its delayed appearance to its payout. OnEnable looks up the chest's parts
 * and starts Appear, which hands over to the endless Idle routine. SetDiamonds and SetProduct
 * store what the chest may give, and SetActiveButton decides whether a click opens it directly or
 * after a rewarded ad. Both ways end in Open, which settles and records the result before starting
 * Gift, the timed reveal. The _chestOpened flag is set once and not cleared, and it blocks further
 * moves, button changes and openings.
 */
#include "packages/screens/rewards/SmallChest.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Effects.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/currency/DiamondFlightManager.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"
#include "packages/screens/rewards/ChestRoom.h"
#include "packages/screens/shop/ProductsContainer.h"

namespace packages::screens::rewards {
namespace {
// Bounds, in seconds, of the random pause between two idle moves.
constexpr float kIdleMin = 1.5f;
constexpr float kIdleMax = 3.0f;
constexpr int kUILayer = 5;

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}
}  // namespace

void SmallChest::OnEnable() {
    BaseScreenController::OnEnable();
    // Without a tagged counter the reference stays as it was, and Gift leaves out the flight to
    // the counter when it is empty.
    if (engine::SceneObject* global = engine::FindWithTag(DynamicChangeableNumber::GlobalTag, true)) {
        _globalDiamonds = global->GetComponent<DynamicChangeableNumber>();
    }
    _chestObject = &GetElement(ChestHeadObjectName);
    _chestAnimator = _chestObject->GetComponent<engine::Animator>();
    _adsImage = &GetElement(ChestAdsPlayImage);
    _chestDiamondsObject = &GetElement(ChestDiamondsObjectName);
    _chestProductObject = &GetElement(ChestProductObject);
    _chestOutLine = GetComponent<engine::ui::Outline>();
    // The outline may sit on this object or on the chest head; this object's own is preferred.
    if (!_chestOutLine) _chestOutLine = _chestObject->GetComponent<engine::ui::Outline>();
    _chestButton = GetComponent<engine::ui::Button>();
    if (auto* outline = _chestOutLine.Get()) outline->SetEnabled(false);
    _chestObject->SetActive(false);
    if (auto* button = _chestButton.Get()) button->onClick.AddListener([this] { ChestClicked(); });
    StartRoutine(Appear());
}

void SmallChest::OnDisable() {
    // Pairs with the listener added in OnEnable; otherwise each further enable would add another
    // ChestClicked call to a single click. It clears the button's other listeners too.
    if (auto* button = _chestButton.Get()) button->onClick.RemoveAllListeners();
}

void SmallChest::Start() { _analitics = engine::FindObjectOfType<analytics::AnalyticsManager>(true); }

engine::Routine SmallChest::Appear() {
    // Staggers the chests: number 0 has no delay, number 4 waits 0.4 s.
    co_await engine::Seconds(static_cast<float>(_chestNumber) * 0.1f);
    SetActive(_chestObject, true);
    StartRoutine(Idle());
}

engine::Routine SmallChest::Idle() {
    float timer = engine::Random::Range(kIdleMin, kIdleMax);
    while (true) {
        co_await engine::NextFixedStep();
        timer -= engine::Time::FixedDeltaTime();
        // The timer counts down over fixed steps, and a move is considered only once it has
        // dropped below zero.
        if (timer >= 0) continue;
        timer = engine::Random::Range(kIdleMin, kIdleMax);
        static constexpr std::string_view kMoves[] = {MoveTrigger1, MoveTrigger2, MoveTrigger3};
        // The loop goes on after the opening; only the trigger is held back, so a move cannot
        // disturb the opened chest.
        if (auto* animator = _chestAnimator.Get(); animator != nullptr && !_chestOpened) {
            // The upper bound is exclusive, which keeps the index within 0 to 2.
            animator->SetTrigger(kMoves[engine::Random::Range(0, 3)]);
        }
    }
}

// Null when the panel is gone or has no spawn point, so callers check before placing anything.
engine::SceneObject* SmallChest::SpawnPoint(const engine::Ref<engine::SceneObject>& content) const {
    const engine::SceneObject* object = content.Get();
    return object ? FindElement(*object, ChestSpawnPointName, false) : nullptr;
}

void SmallChest::SetDiamonds(int count) {
    if (engine::SceneObject* point = SpawnPoint(_chestDiamondsObject)) {
        if (auto* text = point->GetComponentInChildren<engine::ui::Text>(true)) text->SetText(std::to_string(count));
    }
    // Stored even when no label was found, because Open and Gift use this number and not the text.
    _diamonds = count;
}

void SmallChest::SetProduct(const ProductPtr& product) {
    if (!product) return;
    if (engine::SceneObject* point = SpawnPoint(_chestProductObject)) {
        ChestRoom* room = GetComponentInParent<ChestRoom>();
        // The placement sets only the scale, leaving the offset at zero and the model's rotation
        // unused. Without a room the catalogue is null, and a badge would show the type id.
        PlacePrize(*product, room ? room->Catalogue() : nullptr, *point, PreviewPlacement{150}, kUILayer, {150, 150});
    }
    // The shared handle keeps the product alive until the chest is opened.
    _prizeProduct = product;
    _prizeName = product->GroupId() + "-" + std::to_string(product->Id());
}

void SmallChest::SetActiveButton(bool availableByKey, bool availableByAds) {
    if (_chestOpened) return;
    if (auto* button = _chestButton.Get()) button->interactable = availableByKey || availableByAds;
    // A key goes before an ad: with both available the chest opens directly and shows no ad icon;
    // with only the ad it shows the icon; with neither the button is disabled.
    _willOpenByAds = availableByAds && !availableByKey;
    SetActive(_adsImage, _willOpenByAds);
}

void SmallChest::ChestClicked() {
    if (_chestOpened) return;
    if (!_willOpenByAds) {
        Open();
        return;
    }
    if (auto* analytics = _analitics.Get()) {
        auto* wrapper = BaseWrapper();
        analytics->RewardedChestBoxClicked(wrapper ? wrapper->GetСurrentLevel() : 1);
    }
    auto* manager = ScenManager();
    auto* ads = manager ? manager->AdsManager() : nullptr;
    // With no ads manager the click ends here and the chest stays closed.
    if (ads == nullptr) return;
    // The ad can outlast this chest, so the callback holds a reference it can test instead of
    // `this`, and checks the flag again in case the chest was opened meanwhile.
    const engine::Ref<SmallChest> self = Self<SmallChest>();
    ads->ShowRewarded(std::string(RewardedPlacement), [self] {
        if (SmallChest* chest = self.Get(); chest != nullptr && !chest->_chestOpened) chest->Open();
    });
}

void SmallChest::Open() {
    if (_chestOpened) return;
    // Set before any outside call, so a repeated or nested Open returns at the top.
    _chestOpened = true;
    if (auto* outline = _chestOutLine.Get()) outline->SetEnabled(true);
    if (auto* button = _chestButton.Get()) button->interactable = false;
    SetActive(_adsImage, false);
    if (auto* animator = _chestAnimator.Get()) animator->SetTrigger(OpenTrigger);
    ChestRoom* room = GetComponentInParent<ChestRoom>();
    if (room == nullptr) room = engine::FindObjectOfType<ChestRoom>();
    // UnlockPrize comes before the product test on purpose of order: the room is asked on each
    // opening, even when this chest has no product. Swapping the two would skip that call. A chest
    // without a product falls back to diamonds.
    const bool prize = room != nullptr && room->UnlockPrize() && _prizeProduct;
    // What the opening gives is stored now, so leaving the room at once loses nothing.
    auto* wrapper = BaseWrapper();
    if (prize) {
        if (ProductsContainer* catalogue = room->Catalogue()) RecordPrize(*catalogue, *_prizeProduct);
        if (auto* analytics = _analitics.Get()) analytics->NewItemApplied(wrapper ? wrapper->GetСurrentLevel() : 1, _prizeName);
    } else if (wrapper != nullptr) {
        wrapper->SetCurrencyAmount(_diamonds);
    }
    // The decision is passed on by value, so the reveal does not ask the room a second time.
    StartRoutine(Gift(prize));
}

engine::Routine SmallChest::Gift(bool prize) {
    // The two waits add up to one second, longer than the 0.7 s after which the Open clip of the
    // "Chest" animator hides its flash.
    co_await engine::Seconds(0.1f);
    co_await engine::Seconds(0.9f);
    if (prize) {
        SetActive(_chestProductObject, true);
        co_return;
    }
    SetActive(_chestDiamondsObject, true);
    DiamondFlightManager* flight = _diamondFlightManager.Get();
    engine::SceneObject* point = SpawnPoint(_chestDiamondsObject);
    if (flight != nullptr) {
        // The number of flying icons is fixed and does not follow the amount won.
        flight->SetDiamonds(FlightIcons);
        if (point != nullptr) flight->SetDiamondsPosition(flight->PositionOf(*point));
    }
    co_await engine::Seconds(0.5f);
    // The reference is read again after each wait, since the manager may have gone while the
    // routine was suspended.
    if (auto* f = _diamondFlightManager.Get()) f->RunDiamondsFromPoint({}, 0.04f, 0.3f, false, 100, 200, -500);
    co_await engine::Seconds(0.5f);
    if (auto* counter = _globalDiamonds.Get()) {
        if (auto* f = _diamondFlightManager.Get()) f->RunDiamondsFromPoint(f->PositionOf(counter->Object()), 0.13f, 0.3f, true, 0, 0, 0);
        // Starts about 2 s after the opening (0.1 + 0.9 + 0.5 + 0.5), together with the icons'
        // flight to the counter.
        counter->SetDeltaNumber(0.5f, 0.3f, _diamonds, false);
    }
}

}  // namespace packages::screens::rewards
