#pragma once
// A shelf of cards: when shown, its cards pop open one after another; the exclusive shelf also names
// its cards.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace packages::character_shop {

class ContentViewComponent final : public engine::Behaviour {
public:
    static constexpr const char* OpenShopTrigger = "OpenShopTrigger";
    static constexpr const char* LastShopShelfIndex = "LastShopShelfIndex";
    static constexpr float CardDelay = 0.06f;

    void OnEnable() override;

private:
    engine::Routine OpenProductsAnimation();
};

class ContentExclusiveViewComponent final : public engine::Behaviour {
public:
    // Names written over the cards' own when the shelf shows. The game's layout leaves it empty: its
    // cards' names are bound to the game text table, which this would overwrite with one language.
    std::vector<std::string> exclusiveProductNames;

    void OnEnable() override;

private:
    void InitialChildProductObjects();
    void SetUpChildProductNames();
    std::vector<engine::Ref<engine::SceneObject>> childExclusiveProducts;
};

}  // namespace packages::character_shop
