/*
 * Switches the character shop from one shelf to another and brings the price, tabs, hero preview,
 * footer and background into line with the choice. ChangeProducts is the centre: Start enters it
 * with the remembered shelf, and it sets the shared state (the shown shelf, the unlock button's
 * content and the target index) before UpdateAllProducts reads it. The price found there is kept
 * in _currentCost, which the unlock button later reads through CurrentCost. OnEnable sets the
 * background from the stored index alone, so it does not need the parts that Start collects.
 */
#include "packages/character-shop/SwitchShelfType.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/animation/Animator.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "packages/character-shop/CustomGameState.h"
#include "packages/character-shop/ProductModelComponent.h"
#include "packages/character-shop/ShopSoundsComponent.h"
#include "packages/character-shop/StoreCharacterPreView.h"
#include "packages/character-shop/UnlockRandomProduct.h"
#include "packages/screens/shop/ProductsContainer.h"

namespace packages::character_shop {

namespace {

// An object without an Image is left as it is, so callers need not check what a tab or shadow is
// made of.
void Tint(engine::SceneObject& object, engine::Color colour) {
    if (auto* image = object.GetComponent<engine::ui::Image>()) image->color = colour;
}

}  // namespace

// Gives null for an index outside the list, so callers test the pointer instead of the range: with
// four shelves, -1 and 4 both give null.
engine::SceneObject* SwitchShelfType::Shelf(int index) const {
    return index >= 0 && index < ShelfCount() ? _storeShelves[static_cast<std::size_t>(index)].Get() : nullptr;
}

int SwitchShelfType::StoredShelf() const {
    const int stored = engine::Preferences::GetInt(LastShopShelfIndex, 0);
    // Before FindParts has run the list is empty, so the range is taken from _maxProductShelf: at
    // its default of 3, stored values 0 to 3 pass and 4 falls back to 0.
    const int shelves = _storeShelves.empty() ? _maxProductShelf + 1 : ShelfCount();
    return stored >= 0 && stored < shelves ? stored : 0;
}

void SwitchShelfType::OnEnable() {
    if (auto* background = GetComponent<ChangeBackgroundStyle>()) background->ChangeBackgroundSprite(StoredShelf() == _maxProductShelf ? 1 : 0);
}

// Collects the parts by name and takes shelves and tabs in child order, so a child's position in
// the scene is its index here. Both lists are cleared first because ChangeProducts may call this
// again, and refilling without that would duplicate the tabs. Without the scroll panel the shelf
// list stays empty.
void SwitchShelfType::FindParts() {
    engine::SceneObject* scroll = engine::Find(ScrollPanelName, true);
    _scrollPanelObject = scroll ? scroll->GetComponent<engine::ui::ScrollRect>() : nullptr;
    _unlockRandomButton = engine::Find(UnlockRandomButtonName, true);
    _getDiamondsButton = engine::Find(GetMoreButtonName, true);
    engine::SceneObject* container = engine::Find(productContainerName, true);
    _productContainer = container ? container->GetComponent<screens::ProductsContainer>() : nullptr;
    _shopSounds = ShopSoundsComponent::Find();
    _storeShelves.clear();
    if (scroll) {
        for (int i = 0; i < scroll->ChildCount(); ++i) _storeShelves.emplace_back(&scroll->Child(i));
    }
    _menuButtons.clear();
    for (int i = 0; i < Object().ChildCount(); ++i) _menuButtons.emplace_back(&Object().Child(i));
}

void SwitchShelfType::Start() {
    FindParts();
    // ChangeProducts saves the index it shows, so an out-of-range stored value is also replaced by
    // 0 here once shelf 0 is found.
    ChangeProducts(StoredShelf());
}

void SwitchShelfType::ChangeProducts(int index) {
    // Covers a call that comes before Start, or after a search that found no shelves.
    if (_storeShelves.empty()) FindParts();
    engine::SceneObject* shelf = Shelf(index);
    // Leaving here, before anything is switched, keeps the present shelf, its tab and the saved
    // index as they were.
    if (!shelf) {
        engine::Log::Error(engine::Cat("SwitchShelfType: no shelf ", index, " among ", ShelfCount()));
        return;
    }
    // The chosen shelf is switched off too and comes back on below, so choosing the same tab again
    // takes the same path.
    for (const auto& other : _storeShelves) {
        if (engine::SceneObject* s = other.Get()) s->SetActive(false);
    }
    if (ShopSoundsComponent* sounds = _shopSounds.Get()) sounds->SwitchCategoriesSound();
    shelf->SetActive(true);
    if (engine::ui::ScrollRect* scroll = _scrollPanelObject.Get()) {
        // The content is swapped before the position is reset, so the reset applies to the new
        // shelf and not to the one just hidden.
        scroll->content = shelf->GetComponent<engine::ui::RectTransform>();
        scroll->SetNormalizedPosition({0, 0});
    }
    // Must come before UpdateAllProducts, whose CheckUnlockedProducts call lists the locked cards
    // of currentContent; set later, the button would be judged by the previous shelf.
    if (UnlockRandomProduct* unlock = UnlockRandomProduct::Find()) unlock->currentContent = shelf;
    _targetShelfIndex = index;
    // Before the refresh, so the hero preview is made without the looks taken off.
    if (index != _maxProductShelf) DisableOtherProducts();
    UpdateAllProducts();
    SetActiveButton(index);
    engine::Preferences::SetInt(LastShopShelfIndex, index);
    DisableUnlockButton(index);
    EnableExclusiveHint(index);
    if (auto* background = GetComponent<ChangeBackgroundStyle>()) background->ChangeBackgroundSprite(index == _maxProductShelf ? 1 : 0);
}

void SwitchShelfType::DisableOtherProducts() {
    screens::ProductsContainer* shop = _productContainer.Get();
    if (!shop) return;
    for (const auto& product : shop->Products()) {
        if (product->GroupId() == ExclusiveGroup) shop->SetDisactiveProduct(product->TypeId(), product->Id());
    }
    // The hero shows its default figure at once, as it will from the next level on.
    if (engine::SceneObject* root = engine::Find("PlayerSkin")) {
        // The figure and the stored skin number are both set to 0, so what is shown and what is
        // saved agree.
        if (auto* state = root->GetComponent<CustomGameState>()) state->EnableTargetSkin(0);
        engine::Preferences::SetInt(CustomGameState::CurrentSkinPrefs, 0);
    }
}

// Refreshes the shelf in _targetShelfIndex, so that index must be set first. The order inside
// matters as well: the price is stored before the unlock button compares the balance with it, and
// the hero copy is removed before a new one is made.
void SwitchShelfType::UpdateAllProducts() {
    engine::SceneObject* shelf = Shelf(_targetShelfIndex);
    if (!shelf) return;
    ProductModelComponent* first = nullptr;
    for (int i = 0; i < shelf->ChildCount(); ++i) {
        if (auto* card = shelf->Child(i).GetComponent<ProductModelComponent>()) {
            card->OnStart();
            // The first card's group prices the whole shelf; children without a product component
            // are passed over.
            if (!first) first = card;
        }
    }
    if (first) GetCurrentCost(first->ProductGroupId());
    if (UnlockRandomProduct* unlock = UnlockRandomProduct::Find()) unlock->CheckUnlockedProducts();
    if (engine::SceneObject* view = engine::Find("CharacterView", true)) {
        if (auto* preview = view->GetComponent<StoreCharacterPreView>()) {
            preview->RemoveCharacterFromScene();
            preview->InstantiateCharacterOnScene();
        }
    }
}

// Stores the group's price as well as returning it, and writes it to the price label if there is
// one. Without a product container the price is 0.
int SwitchShelfType::GetCurrentCost(const std::string& groupId) {
    screens::ProductsContainer* shop = _productContainer.Get();
    _currentCost = shop ? shop->GetCost(groupId) : 0;
    if (engine::SceneObject* text = engine::Find("ProductCountText", true)) {
        if (auto* label = text->GetComponent<engine::ui::Text>()) label->SetText(std::to_string(_currentCost));
    }
    return _currentCost;
}

// Resets the tabs first and then marks the chosen one, so no record of the previous tab is needed.
// A tab's first child is shown just while it is chosen, and its second child takes the tab colour;
// tabs with fewer children skip those steps.
void SwitchShelfType::SetActiveButton(int index) {
    for (std::size_t i = 0; i < _menuButtons.size(); ++i) {
        engine::SceneObject* tab = _menuButtons[i].Get();
        if (!tab) continue;
        if (i + 1 < _menuButtons.size()) Tint(*tab, inactiveButtonColor);
        if (tab->ChildCount() > 0) tab->Child(0).SetActive(false);
        if (tab->ChildCount() > 1) Tint(tab->Child(1), inactiveButtonColor);
    }
    if (index < 0 || index >= static_cast<int>(_menuButtons.size())) return;
    if (engine::SceneObject* tab = _menuButtons[static_cast<std::size_t>(index)].Get()) {
        Tint(*tab, activeButtonColor);
        if (tab->ChildCount() > 0) tab->Child(0).SetActive(true);
        if (tab->ChildCount() > 1) Tint(tab->Child(1), activeButtonColor);
    }
}

void SwitchShelfType::DisableUnlockButton(int index) {
    // Scaling to zero hides the buttons while their objects stay active, so their components go on
    // running: at the default, index 3 gives scale 0 and index 2 gives 1.
    const float scale = index == _maxProductShelf ? 0.0f : 1.0f;
    for (const auto& button : {_unlockRandomButton, _getDiamondsButton}) {
        if (engine::SceneObject* b = button.Get()) b->SetLocalScale({scale, scale, 1});
    }
}

void SwitchShelfType::EnableExclusiveHint(int index) {
    if (engine::SceneObject* hint = exclusiveTextHint.Get()) hint->SetActive(index == _maxProductShelf);
}

// Just the value 1 means gold; other numbers give blue. With an Animator the blue layer is driven
// through its bool, otherwise the object itself is switched on or off.
void ChangeBackgroundStyle::ChangeBackgroundSprite(int gold) {
    _gold = gold == 1;
    if (engine::SceneObject* blue = blueBackground.Get()) {
        if (auto* animator = blue->GetComponent<engine::Animator>()) animator->SetBool(EnableBlueBackgroundBool, !_gold);
        else blue->SetActive(!_gold);
    }
    if (engine::SceneObject* s = shadow.Get()) Tint(*s, _gold ? goldShadow : blueShadow);
}

}  // namespace packages::character_shop
