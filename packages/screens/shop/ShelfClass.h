#pragma once
// One shelf of the shelf shop: a price group's cells, its title and price, and the "unlock random"
// roulette that buys one of its locked products.
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "packages/screens/BaseScreenController.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace packages::analytics {
class AnalyticsManager;
}

namespace packages::screens {

class DynamicChangeableNumber;
class ProductInit;
class ProductsContainer;
class ShopScrolling;

class ShelfClass final : public BaseScreenController {
public:
    // Just below the nearest float to 1.488: n locked products give 3n highlights up to n = 41, and
    // 42 give 125.
    static constexpr float TimeIncreaseRatio = std::bit_cast<float>(std::uint32_t{0x3FBE76C0u});
    static constexpr float StepSeconds = 0.1f;
    static constexpr const char* CostTextName = "Text_Cost";

    void Start() override;
    void OnEnable() override;

    void SelectProduct(const std::string& typeId, int id);
    std::vector<ProductInit*> DisabledProducts() const;
    void SetShelfActive();
    void GetRandomItem();
    void SetActiveCloseButton();
    bool IsRolling() const { return _rolling; }
    // A uniform draw from 0 to count - 1 that never repeats `previous` when there is a choice.
    static int NextRouletteIndex(int previous, int count);

    std::vector<engine::Ref<ProductInit>> Products;     // the cells under this shelf
    std::vector<engine::Ref<ProductInit>> AllProducts;  // every cell of the scene
    engine::Ref<ProductsContainer> _productsСontainer;
    engine::Ref<ShopScrolling> scrolling;
    std::string _groupTitle;
    engine::Ref<engine::ui::Text> _costText;
    engine::Ref<DynamicChangeableNumber> _gameDiamondsNumber;
    engine::Ref<analytics::AnalyticsManager> _analitics;
    engine::Ref<engine::ui::Button> _getRandomButton;
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::ui::Text> _groupTitleText;
    bool _firstShelf = false;

private:
    void FindCells();
    engine::Routine UpdateFirst();
    engine::Routine GetRandom(int price);
    engine::Routine CloseButtonAfterDelay();
    void Pay(ProductInit& cell, int price);
    bool _rolling = false;
};

}  // namespace packages::screens
