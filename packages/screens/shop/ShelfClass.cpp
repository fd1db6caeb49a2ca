/*
 * Runs one shelf: it collects the cells, shows title and price, and lets a roulette pick the
 * locked product to buy. Start finds the shared objects and throws if a needed one is missing;
 * SetShelfActive then fills in the texts and the button. A press goes through GetRandomItem, which
 * fixes the price and blocks the buttons, to the GetRandom routine, which highlights cells step by
 * step and hands the last one to Pay. _rolling is set while that routine runs and keeps a second
 * roll from starting.
 */
#include "packages/screens/shop/ShelfClass.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/IBaseGameWrapper.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"
#include "packages/screens/shop/ProductInit.h"
#include "packages/screens/shop/ProductsContainer.h"
#include "packages/screens/shop/ShopScrolling.h"

namespace packages::screens {
namespace {
// Goes through the whole subtree, each cell before its own children, so cells come out in
// hierarchy order and the shelf's first cell ends up at the front of the list.
void CollectCells(const engine::SceneObject& object, std::vector<engine::Ref<ProductInit>>& out) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        engine::SceneObject& child = object.Child(i);
        if (auto* cell = child.GetComponent<ProductInit>()) out.emplace_back(cell);
        CollectCells(child, out);
    }
}

// Affordable as the button shows it: some diamonds, and at least the price.
bool CanPay(int currency, int price) { return currency > 0 && currency >= price; }
}  // namespace

// Draws again until the index differs from the previous one. With a count of 1 the loop must not
// repeat, since 0 is the one possible result.
int ShelfClass::NextRouletteIndex(int previous, int count) {
    int index = engine::Random::Range(0, count);
    while (index == previous && count > 1) index = engine::Random::Range(0, count);
    return index;
}

void ShelfClass::Start() {
    _productsСontainer = ProductsContainer::Find();
    if (!_productsСontainer) throw std::invalid_argument("ProductsСontainer not found");
    // The cost text is looked up by name under the unlock button, so the button must be set before
    // Start runs.
    engine::SceneObject* costText = _getRandomButton ? _getRandomButton->Object().FindChild(CostTextName) : nullptr;
    _costText = costText ? costText->GetComponent<engine::ui::Text>() : nullptr;
    if (!_costText) throw std::invalid_argument("Cost text component not found");
    engine::SceneObject* diamonds = engine::FindWithTag(DynamicChangeableNumber::GlobalTag, true);
    _gameDiamondsNumber = diamonds ? diamonds->GetComponent<DynamicChangeableNumber>() : nullptr;
    if (!_gameDiamondsNumber) throw std::invalid_argument("game diamonds number not found or tag does not exist");
    FindCells();
    // The first cell's group stands for the whole shelf, here and for the price, so a shelf must
    // hold products of one group.
    if (!Products.empty() && Products.front()) _groupTitle = _productsСontainer->GetGroupTitle(Products.front()->GetProduct()->GroupId());
    _analitics = engine::FindObjectOfType<analytics::AnalyticsManager>(true);
    scrolling = GetComponentInParent<ShopScrolling>();
}

void ShelfClass::FindCells() {
    Products.clear();
    AllProducts.clear();
    CollectCells(Object(), Products);
    for (ProductInit* cell : engine::FindObjectsOfType<ProductInit>(true)) AllProducts.emplace_back(cell);
}

void ShelfClass::OnEnable() {
    BaseScreenController::OnEnable();
    StartRoutine(UpdateFirst());
}

engine::Routine ShelfClass::UpdateFirst() {
    // SetShelfActive does nothing until the container and cost text are set, so the wait leaves
    // Start time to find them.
    co_await engine::Seconds(0.2);
    if (_firstShelf) SetShelfActive();
}

// Goes over AllProducts, not just this shelf's cells, because the product selected before may
// stand on another shelf. Cells of other types keep their state.
void ShelfClass::SelectProduct(const std::string& typeId, int id) {
    for (const engine::Ref<ProductInit>& cell : AllProducts) {
        if (!cell || cell->TypeId() != typeId) continue;
        if (cell->Id() == id) {
            cell->SelectProduct();
        } else {
            cell->DeselectProduct();
        }
    }
}

// Ownership is asked from the container on each call, so a product bought a moment ago is missing
// from the next result.
std::vector<ProductInit*> ShelfClass::DisabledProducts() const {
    std::vector<ProductInit*> locked;
    if (!_productsСontainer) return locked;
    for (const engine::Ref<ProductInit>& cell : Products) {
        if (cell && !_productsСontainer->IsProductAvailable(cell->GroupId(), cell->Id())) locked.push_back(cell.Get());
    }
    return locked;
}

void ShelfClass::SetShelfActive() {
    if (!_productsСontainer || !_costText || !_getRandomButton) return;
    if (_groupTitleText) _groupTitleText->SetText(_groupTitle);
    // This method runs again on page changes and after each roll; without clearing, the listeners
    // would pile up on the button.
    _getRandomButton->onClick.RemoveAllListeners();
    _getRandomButton->onClick.AddListener([self = Self<ShelfClass>()] {
        if (self) self->GetRandomItem();
    });
    // Nothing left to unlock, or no cell to take the group from: the price becomes a dash and the
    // button stays off.
    if (DisabledProducts().empty() || Products.empty() || !Products.front()) {
        _costText->SetText("-");
        _getRandomButton->interactable = false;
        return;
    }
    const int price = _productsСontainer->GetCost(Products.front()->GetProduct()->GroupId());
    _costText->SetText(std::to_string(price));
    IBaseGameWrapper* store = BaseWrapper();
    _getRandomButton->interactable = store != nullptr && CanPay(store->GetCurrencyAmount(), price);
}

void ShelfClass::GetRandomItem() {
    if (_rolling || !_productsСontainer || Products.empty() || !Products.front()) return;
    // The price is taken now, once: the roulette charges what the button offered.
    const int price = _productsСontainer->GetCost(Products.front()->GetProduct()->GroupId());
    if (_getRandomButton) _getRandomButton->interactable = false;
    if (_closeButton) _closeButton->interactable = false;
    StartRoutine(GetRandom(price));
}

engine::Routine ShelfClass::GetRandom(int price) {
    _rolling = true;
    std::vector<ProductInit*> candidates = DisabledProducts();
    // Adds the locked cells a second time, which TimeIncreaseRatio counts on. With 5 locked cells
    // there are 10 entries, a budget of about 14.88 and so 15 highlights in 1.5 seconds. The same
    // cell can light up twice running through its second entry.
    for (const engine::Ref<ProductInit>& cell : Products) {
        if (cell && !_productsСontainer->IsProductAvailable(cell->GroupId(), cell->Id())) candidates.push_back(cell.Get());
    }
    if (scrolling) scrolling->EnableScrolling(false);
    const int count = static_cast<int>(candidates.size());
    float budget = count < 2 ? 1.0f : static_cast<float>(count) * TimeIncreaseRatio;
    // Starting from 0 means that the first draw does not land on entry 0 when there are several.
    int previous = 0;
    engine::Ref<ProductInit> last;
    while (budget >= 0 && count > 0) {
        co_await engine::Seconds(StepSeconds);
        const int index = NextRouletteIndex(previous, count);
        last = candidates[static_cast<std::size_t>(index)];
        if (last) last->HighlightOn();
        previous = index;
        budget -= 1;
    }
    // The cell highlighted last is the prize. With nothing locked there is no last cell, so
    // nothing is charged.
    if (last) Pay(*last, price);
    // Comes after the payment, so the button shows the next price and is judged against the new
    // balance.
    SetShelfActive();
    _rolling = false;
    StartRoutine(CloseButtonAfterDelay());
}

void ShelfClass::Pay(ProductInit& cell, int price) {
    IBaseGameWrapper* store = BaseWrapper();
    // The diamonds may have gone while the roulette ran (another screen spent them): then nothing is
    // bought and nothing is charged.
    if (store == nullptr || !CanPay(store->GetCurrencyAmount(), price)) {
        engine::Log::Warning(engine::Cat("Unlock random: ", price, " diamonds are no longer there; nothing bought"));
        return;
    }
    cell.Buy();
    // The price goes in as a negative change, such as -300, not as a new balance.
    store->SetCurrencyAmount(-price);
    if (_gameDiamondsNumber) _gameDiamondsNumber->SetDeltaNumber(0, 1, -price, false);
    if (_analitics) _analitics->UnlockRandomClicked(engine::Cat(cell.GroupId(), "-", cell.Id()), price);
}

engine::Routine ShelfClass::CloseButtonAfterDelay() {
    // Scrolling and the close button come back one second after the roll has ended.
    co_await engine::Seconds(1);
    SetActiveCloseButton();
}

void ShelfClass::SetActiveCloseButton() {
    if (scrolling) scrolling->EnableScrolling(true);
    if (_closeButton) _closeButton->interactable = true;
}

}  // namespace packages::screens
