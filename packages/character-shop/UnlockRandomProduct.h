#pragma once
// The "unlock random" button ("UnlockButtonForDiamonds"): pays the current shelf's price for one of its
// locked cards, drawn at random, and starts that card's unlock animation; the rewarded unlock uses the
// same draw for free.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "packages/screens/BaseScreenController.h"

namespace packages::analytics {
class AnalyticsManager;
}

namespace packages::character_shop {

class ProductModelComponent;
class ShopSoundsComponent;

class UnlockRandomProduct final : public screens::BaseScreenController {
public:
    static constexpr const char* ProductContainer = "ProductContainerNew";
    static constexpr const char* ObjectName = "UnlockButtonForDiamonds";

    engine::Ref<engine::SceneObject> currentContent;
    engine::Color activeColorButton{0.25f, 0.8f, 0.3f, 1};
    engine::Color inactiveColorButton{0.5f, 0.5f, 0.55f, 1};

    engine::SceneObject* CurrentContent() const { return currentContent.Get(); }
    bool ButtonActive() const { return _buttonActive; }
    // The locked cards of the current shelf, as last listed.
    const std::vector<engine::Ref<ProductModelComponent>>& LockedProducts() const { return _lockedProducts; }
    ProductModelComponent* NewUnlockedProduct() const { return _newUnlockedProduct.Get(); }

    void Start() override;

    void UnlockRandom();
    void UnlockFreeRandom();
    void CheckUnlockedProducts();
    void ResultUnlockedProducts();
    void ShowParticlesEffects(engine::SceneObject& card);
    void ChangeButtonSkin(bool active);
    engine::Routine SetActiveButton();

    static UnlockRandomProduct* Find();

private:
    void ListLocked();
    // Draws a locked card, starts its unlock and returns it; null when none is locked.
    ProductModelComponent* Unlock(int price, const char* payment);

    std::vector<engine::Ref<ProductModelComponent>> _lockedProducts;
    engine::Ref<ProductModelComponent> _newUnlockedProduct;
    bool _buttonActive = false;
    engine::Ref<engine::SceneObject> _gameDiamondsNumber;
    engine::Ref<analytics::AnalyticsManager> _analyticsManager;
    engine::Ref<ShopSoundsComponent> _shopSounds;
};

// Shakes a card about its depth axis for a second, then gives it back its rotation.
class ShakeEffect final : public engine::Behaviour {
public:
    static constexpr float MaxAngle = 10.35f;

    void Start() override;

private:
    engine::Routine Shake(float duration, float magnitude);
};

// The scroll view's glide to a card's position.
class ScrollData final : public engine::Behaviour {
public:
    engine::Ref<ProductModelComponent> targetProduct;

    ProductModelComponent* TargetProduct() const { return targetProduct.Get(); }
    void CenterToItem(float position);

private:
    engine::Routine ScrollTo(float position);
    engine::RoutineHandle _scrolling;
};

}  // namespace packages::character_shop
