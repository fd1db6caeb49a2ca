/*
 * Runs each time a shelf is enabled and works on the shelf object's direct children. The plain
 * shelf triggers its cards' animators from a routine, while the exclusive one pairs its cards with
 * authored names by position.
 */
#include "packages/character-shop/ContentViewComponent.h"

#include "engine/render/animation/Animator.h"
#include "packages/character-shop/ExclusiveProductModel.h"

namespace packages::character_shop {

void ContentViewComponent::OnEnable() { StartRoutine(OpenProductsAnimation()); }

engine::Routine ContentViewComponent::OpenProductsAnimation() {
    // Child i is triggered about i * 0.06 s in, so the fifth card waits 0.24 s; a child without an
    // animator still takes its turn.
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (auto* animator = Object().Child(i).GetComponent<engine::Animator>()) animator->SetTrigger(OpenShopTrigger);
        co_await engine::Seconds(CardDelay);
    }
}

void ContentExclusiveViewComponent::OnEnable() {
    InitialChildProductObjects();
    SetUpChildProductNames();
}

void ContentExclusiveViewComponent::InitialChildProductObjects() {
    // Enabling can happen repeatedly, so the list is emptied first or cards would be held twice.
    childExclusiveProducts.clear();
    for (int i = 0; i < Object().ChildCount(); ++i) childExclusiveProducts.emplace_back(&Object().Child(i));
}

void ContentExclusiveViewComponent::SetUpChildProductNames() {
    for (std::size_t i = 0; i < childExclusiveProducts.size() && i < exclusiveProductNames.size(); ++i) {
        engine::SceneObject* card = childExclusiveProducts[i].Get();
        if (auto* exclusive = card ? card->GetComponent<ExclusiveProductModel>() : nullptr) exclusive->ChangeProductName(exclusiveProductNames[i]);
    }
}

}  // namespace packages::character_shop
