#pragma once
// The diamond button of an offer: buys the offered product for its group's price, or, when the player
// is short and the pop-up is enabled, opens the pop-up that offers it for a rewarded video.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace packages::remoteconfig {
class LunavexConfig;
}

namespace packages::screens::nativeshop {

class NativeShopDefaultState;
class NativeShopProductPreView;

class NativeShopDefaultButton final : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;

    void GetTargetProduct();
    void SetButtonStatus();
    void EnableCompletedMark();
    void EnableGreenFrame(bool active);
    void PlayProductSound();

    int CurrentProductCost() const { return _currentProductCost; }
    NativeShopProductPreView* PreView() const { return _nativeShopProductPreView.Get(); }

    // Set by the layout.
    engine::Ref<engine::SceneObject> completedMark;
    engine::Ref<engine::SceneObject> greenFrame;

private:
    int GetProductCost() const;
    void SetCostText();
    bool PopUpEnabled() const;

    engine::Ref<NativeShopDefaultState> _nativeShopDefaultState;
    engine::Ref<NativeShopProductPreView> _nativeShopProductPreView;
    engine::Ref<engine::ui::Button> _currentButton;
    engine::Ref<engine::ui::Text> _currentCostText;
    std::shared_ptr<remoteconfig::LunavexConfig> _lunavexConfig;
    int _currentProductCost = 0;
    engine::Subscription _click;
};

}  // namespace packages::screens::nativeshop
