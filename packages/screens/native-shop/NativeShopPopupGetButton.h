#pragma once
// The pop-up's get button: the offered product for a rewarded video, after which the offer is done.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace packages::screens {
class Product;
}

namespace packages::screens::nativeshop {

class NativeShopDefaultButton;

class NativeShopPopupGetButton final : public engine::Behaviour {
public:
    void Awake() override;

    void InitialProductInfo(std::shared_ptr<Product> product, NativeShopDefaultButton& button);
    void GetProduct();

    // Set by the layout.
    engine::Ref<engine::SceneObject> nativeShopRewardWindow;

private:
    void GetProductCallback();

    std::shared_ptr<Product> _currentProduct;
    engine::Ref<NativeShopDefaultButton> _nativeShopDefaultButton;
    engine::Subscription _click;
};

class NativeShopPopupNoThanksButton final : public engine::Behaviour {
public:
    void Awake() override;
    void CloseRewardWindow();

    // Set by the layout.
    engine::Ref<engine::SceneObject> nativeShopRewardWindow;

private:
    engine::Subscription _click;
};

}  // namespace packages::screens::nativeshop
