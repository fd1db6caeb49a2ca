#pragma once
// The pop-up that offers the product of a diamond button the player cannot afford for a rewarded video.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace packages::screens {
class Product;
}

namespace packages::screens::nativeshop {

class NativeShopDefaultButton;

class NativeShopRewardProductWindow final : public engine::Behaviour {
public:
    static constexpr const char* CloseTrigger = "NativeShopWindowClose";

    // Takes the offer of a diamond button and shows its model in place of the previous one.
    void InitialCurrentProductInfo(std::shared_ptr<Product> product, NativeShopDefaultButton& button);
    // The end of the close animation.
    void DisableCurrentWindow();
    // Plays the close animation, which ends in DisableCurrentWindow.
    void Close();

    const std::shared_ptr<Product>& CurrentProduct() const { return _currentProduct; }
    engine::SceneObject* ProductModel() const { return _newProductModel.Get(); }

    // Set by the layout.
    engine::Ref<engine::SceneObject> unlockProductButton;
    engine::Ref<engine::SceneObject> productModelSpawn;

private:
    void UpdateUnlockProductButtonInfo();
    void CreateProductModel();

    std::shared_ptr<Product> _currentProduct;
    engine::Ref<NativeShopDefaultButton> _nativeShopDefaultButton;
    engine::Ref<engine::SceneObject> _newProductModel;
};

}  // namespace packages::screens::nativeshop
