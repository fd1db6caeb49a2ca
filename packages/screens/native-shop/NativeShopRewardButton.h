#pragma once
// The rewarded button of an offer: gives the offered product after a rewarded video.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "packages/screens/native-shop/ScreensRewardButtonState.h"

namespace packages::screens::nativeshop {

class NativeShopDefaultState;
class NativeShopProductPreView;

class NativeShopRewardButton final : public ScreensRewardButtonState {
public:
    static constexpr const char* Placement = "shop_rkvp";

    void Awake() override;

    void GetTargetProduct();

    // Set by the layout.
    engine::Ref<engine::SceneObject> completedMark;
    engine::Ref<engine::SceneObject> greenFrame;

private:
    void GetTargetProductCallback();

    engine::Ref<NativeShopDefaultState> _nativeShopDefaultState;
    engine::Ref<NativeShopProductPreView> _nativeShopProductPreView;
    engine::Subscription _click;
};

}  // namespace packages::screens::nativeshop
