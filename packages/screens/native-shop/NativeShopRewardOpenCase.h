#pragma once
// The buttons of a case: the free one, and the rewarded one, which is used up by its press whether or
// not the video then grants its reward.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "packages/screens/native-shop/ScreensRewardButtonState.h"

namespace packages::screens::nativeshop {

class NativeShopRewardProductState;

class NativeShopRewardFreeOpenCase final : public engine::Behaviour {
public:
    void Awake() override;
    void FreeOpenCase();

private:
    engine::Ref<NativeShopRewardProductState> _state;
    engine::Subscription _click;
};

class NativeShopRewardOpenCase final : public ScreensRewardButtonState {
public:
    static constexpr const char* Placement = "dj_rkvp";

    void Awake() override;
    void GetTargetProduct();
    bool Used() const { return _productReceived; }

protected:
    bool Usable() const override { return !_productReceived; }

private:
    void GetTargetProductCallback();
    void GetTargetLastProductCallback();

    engine::Ref<NativeShopRewardProductState> _state;
    bool _productReceived = false;
    engine::Subscription _click;
};

}  // namespace packages::screens::nativeshop
