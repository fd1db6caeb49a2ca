/*
 * Runs a room of chests that are opened with keys. Start gathers the products that can be won,
 * draws one as the room's prize and hands it to the chests, so the draw has to come before the
 * chests are filled. From then on UnlockPrize spends a key, counts the opening and asks the prize
 * logic whether this one wins. Keys, the ad flag and the opening count meet in DetermineStatus,
 * which has to run again after a change to the keys or the flag, because it sets both the chest
 * buttons and the visible preset.
 */
#include "packages/screens/rewards/ChestRoom.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Button.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/diagnostics/Utils.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/UIScreensLayer.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"
#include "packages/screens/rewards/ChestRoomPrizeLogic.h"
#include "packages/screens/rewards/ChestSoundControllers.h"
#include "packages/screens/rewards/KeysPanel.h"
#include "packages/screens/rewards/PrizeChoice.h"
#include "packages/screens/rewards/PrizeProducts.h"
#include "packages/screens/rewards/SmallChest.h"
#include "packages/screens/shop/ProductsContainer.h"

namespace packages::screens::rewards {
namespace {
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}
}  // namespace

// Listeners are added on each enable and cleared in OnDisable; without that pairing a room enabled
// twice would run its handlers twice per click. Both the no-thanks and the next button leave the
// room.
void ChestRoom::OnEnable() {
    BaseScreenController::OnEnable();
    if (auto* button = _noThanksButton.Get()) button->onClick.AddListener([this] { SetPostAction(); });
    if (auto* button = _nextButton.Get()) button->onClick.AddListener([this] { SetPostAction(); });
    if (auto* button = _getKeysButton.Get()) button->onClick.AddListener([this] { GetMoreKeysCliced(); });
}

// RemoveAllListeners also drops listeners that other code put on these three buttons, so such code
// would have to add them again after a disable.
void ChestRoom::OnDisable() {
    for (const auto* button : {&_noThanksButton, &_nextButton, &_getKeysButton}) {
        if (auto* b = button->Get()) b->onClick.RemoveAllListeners();
    }
}

void ChestRoom::Start() {
    if (engine::Ref<ISoundController> sound = GetInterface<ISoundController>()) sound->PlaySound(ShowPanelSound, 0.5f);
    if (engine::SceneObject* parent = Object().Parent()) {
        if (auto* layer = parent->GetComponent<UIScreensLayer>()) _currentLayer = layer->LayerName;
    }
    if (engine::SceneObject* global = engine::FindWithTag(DynamicChangeableNumber::GlobalTag, true)) {
        _globalDiamonds = global->GetComponent<DynamicChangeableNumber>();
    }
    _keysPanel = GetComponentInChildren<KeysPanel>(true);
    _analytics = engine::FindObjectOfType<analytics::AnalyticsManager>(true);
    _productContainer = ProductsContainer::Find();
    allProducts = _productContainer ? Pointers(*_productContainer) : std::vector<const Product*>{};
    // ChoosePrize dereferences each remaining pointer, so null entries must go here. Diamond
    // prizes go too, since the chests already carry diamonds of their own.
    std::erase_if(allProducts, [](const Product* p) { return p == nullptr || IsDiamondPrize(*p); });
    _prizeLogic = GetInterface<IPrizeLogic>();
    if (!_prizeLogic) diagnostics::Utils::LogAndCrash("Component \"IPrizeLogic\" absent on  gameObject");
    // ChoosePrize reads _currentLayer and allProducts, and FillChests reads _prize, so these two
    // calls must follow the lookups above and keep this order.
    ChoosePrize();
    FillChests();
    _started = true;
    // Once now, so the chests and presets are right from the first frame, and again once things settled.
    DetermineStatus();
    StartRoutine(StatusLater());
}

engine::Routine ChestRoom::StatusLater() {
    co_await engine::Seconds(StatusDelay);
    DetermineStatus();
}

// Builds one candidate per entry of allProducts, in the same order, so the index that the rule
// returns leads straight back to its product. Without a catalogue, or when nothing is chosen,
// _prize stays null and no opening can win.
void ChestRoom::ChoosePrize() {
    _prize = nullptr;
    if (ProductsContainer* catalogue = _productContainer.Get()) {
        std::vector<PrizeCandidate> candidates;
        candidates.reserve(allProducts.size());
        for (const Product* product : allProducts) candidates.push_back({product->GroupId(), IsBought(*catalogue, *product)});
        PrizeRule rule{{}, _useGroup, _prizeGroupId};
        // Turns the configured ids into indexes and keeps their order. An id that is not in
        // allProducts is skipped: with products 7, 9, 4 and ids 4, 5, 7 the list becomes 2, 0.
        for (const int id : _scaticFirstProducts) {
            const auto at = std::find_if(allProducts.begin(), allProducts.end(), [id](const Product* p) { return p->Id() == id; });
            if (at != allProducts.end()) rule.fixedFirst.push_back(static_cast<std::size_t>(at - allProducts.begin()));
        }
        if (const auto chosen = rewards::ChoosePrize(candidates, rule, engine::Random::Source())) {
            _prize = Owning(*catalogue, allProducts[*chosen]);
        }
    }
    engine::SceneObject* point = _prizePoint.Get();
    if (!_prize) {
        // With no prize to show, the point's parent is hidden so that no empty frame is left
        // behind.
        if (point != nullptr && point->Parent() != nullptr) point->Parent()->SetActive(false);
        return;
    }
    if (point != nullptr) {
        const int layer = engine::LayerMask::NameToLayer(_currentLayer);
        // The preview's placement value is 150 * 1.1 = 165. A negative layer number, from a name
        // that was not found, falls back to 5.
        PlacePrize(*_prize, _productContainer.Get(), *point, PreviewPlacement{150 * ScaleMultiplier},
                   layer >= 0 ? layer : 5, {200, 200});
    }
}

// Each chest draws its own diamonds but all share the same product, because the winner is decided
// by the order of opening and not by which chest is picked.
void ChestRoom::FillChests() {
    for (const auto& ref : _chests) {
        SmallChest* chest = ref.Get();
        if (chest == nullptr) continue;
        chest->SetDiamonds(engine::Random::Range(_rangeOfCrystals.first, _rangeOfCrystals.second));
        if (_prize) chest->SetProduct(_prize);
    }
}

// Works everything out afresh from the current state, so it can be called repeatedly. A missing
// keys panel counts as having no keys. The all-opened preset is decided last because it overrides
// the other two, whatever keys are left.
void ChestRoom::DetermineStatus() {
    const KeysPanel* keys = _keysPanel.Get();
    const bool noKey = keys == nullptr || keys->ActiveKeysCount() <= 0;
    for (const auto& ref : _chests) {
        if (SmallChest* chest = ref.Get()) chest->SetActiveButton(!noKey, _internetAccess);
    }
    SetActive(_startPreset, !noKey);
    SetActive(_noKeysPreset, noKey);
    SetActive(_allOpenedPreset, false);
    if (_totalUnlock >= 8) {
        SetActive(_allOpenedPreset, true);
        SetActive(_startPreset, false);
        SetActive(_noKeysPreset, false);
    }
}

bool ChestRoom::UnlockPrize() {
    if (auto* keys = _keysPanel.Get()) keys->UseKey();
    DetermineStatus();
    // The count rises after the refresh, so during the ninth opening DetermineStatus sees 8 and
    // shows the all-opened preset. Moving this line up would show it one opening sooner.
    ++_totalUnlock;
    IPrizeLogic* logic = _prizeLogic.Get();
    // IsPrize counts an opening each time it is called, so it must be asked once per chest.
    // Without a prize it is not asked at all.
    return _prize && logic != nullptr && logic->IsPrize();
}

void ChestRoom::UpdateInternetAccess(bool active) {
    _internetAccess = active;
    DetermineStatus();
}

void ChestRoom::GetMoreKeysCliced() {
    if (auto* analytics = _analytics.Get()) analytics->GetMoreKeysClicked();
    auto* manager = ScenManager();
    auto* ads = manager ? manager->AdsManager() : nullptr;
    if (ads == nullptr) return;
    // The callback holds a Ref and not a bare this, because the room may be gone by the time the
    // ad ends; it then does nothing.
    const engine::Ref<ChestRoom> self = Self<ChestRoom>();
    ads->ShowRewarded(std::string(MoreKeysPlacement), [self] {
        if (ChestRoom* room = self.Get()) room->RestoreKeys();
    });
}

void ChestRoom::RestoreKeys() {
    if (auto* keys = _keysPanel.Get()) keys->RestoreKeys();
    DetermineStatus();
}

void ChestRoom::SetPostAction() {
    if (auto* loader = LevelLoader()) {
        loader->ReloadScene(std::string(LeavePlacement));
    } else {
        engine::Log::Error("ChestRoom: no level loader to leave the room");
    }
}

void RotateChestLight::FixedUpdate() {
    // The one-degree turn is multiplied on the right, which makes it act about the object's own
    // axis. A full turn takes 360 physics steps.
    GetTransform().SetLocalRotation(GetTransform().LocalRotation() * engine::Quat::Euler({0, 0, 1}));
}

}  // namespace packages::screens::rewards
