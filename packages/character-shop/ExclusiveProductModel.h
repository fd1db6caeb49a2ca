#pragma once
// An exclusive card beside its card component: the look's name, and the rewarded-video button and the
// locked note that show while the look is not owned.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {
class Text;
}

namespace packages::character_shop {

class ProductModelComponent;

class ExclusiveProductModel final : public engine::Behaviour {
public:
    static constexpr const char* RewardButtonName = "RewardUnlockButton";
    static constexpr const char* LockedTextName = "LockedProductText";

    engine::Ref<engine::ui::Text> exclusiveProductNameText;

    void OnStart();
    void CheckAvailableProduct();
    void SetAvailableProduct();
    ProductModelComponent* GetCurrentProduct() const;
    void ChangeProductName(const std::string& text);

private:
    engine::Ref<ProductModelComponent> _productModel;
    engine::Ref<engine::SceneObject> _rewardButton;
    engine::Ref<engine::SceneObject> _lockedProductInfo;
};

}  // namespace packages::character_shop
