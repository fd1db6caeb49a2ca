#pragma once
// The chest-box screen: one prize (a product not owned yet, or diamonds when none is left), given
// for a rewarded ad or for free, then "next" leads on to the chest room with three keys or to the
// next level. The daily-bonus variant opens by itself and reports the bonus as well. A showing pays
// its prize once, however many ways it is opened.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "packages/screens/BaseScreenController.h"
#include "packages/screens/rewards/PrizeProducts.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace packages::analytics {
class AnalyticsManager;
}
namespace packages::screens {
class Product;
class ProductsContainer;
}  // namespace packages::screens

namespace packages::screens::rewards {

class ChestBoxScreen : public BaseScreenController {
public:
    static constexpr const char* AdsOnImageName = "image_adsOn";
    static constexpr const char* AdsOffImageName = "image_adsOff";
    // The diamond beside the prize's text, shown for a diamond prize.
    static constexpr const char* PrizeIconName = "Icon";
    static constexpr const char* RewardedPlacement = "gift_rkvp";
    static constexpr const char* NextPlacement = "activity_fail";
    static constexpr const char* OpenTrigger = "Open";
    static constexpr int ChestRoomKeys = 3;
    static constexpr float ButtonStateSeconds = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    bool OpenForFree() const { return _openForFree; }
    void SetOpenForFree(bool value) { _openForFree = value; }

    void GetPrizeClicked();
    void OpenChestBox();
    void NextClicked();
    // True while fewer keys are stored than the chest room takes.
    bool SetChestRoomAfter();

    bool Opened() const { return _opened; }
    int PrizeDiamondsCount() const { return _prizeDiamondsCount; }
    // The product prize, or null when the box gives diamonds.
    const Product* Prize() const { return _prize.get(); }
    // The preview model's placement under the prize point.
    static constexpr float PreviewScale = 250;

    // Set by the scene.
    engine::Ref<engine::SceneObject> _openClickedPreset;
    engine::Ref<engine::SceneObject> _openForFreePreset;
    engine::Ref<engine::SceneObject> _openForAdPreset;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::ui::Button> _openForFreeButton;
    engine::Ref<engine::ui::Button> _nextButton;
    engine::Ref<engine::ui::Button> _noThanksButton;
    engine::Ref<engine::ui::Button> _getPrizeButton;
    engine::Ref<engine::SceneObject> _prizePoint;
    engine::Ref<engine::ui::Text> _diamondPrizeText;
    bool _testMode = false;
    std::pair<int, int> _diamondsRange{100, 200};
    bool _useGroup = false;
    std::vector<std::string> _prizeGroupId;
    std::vector<int> _scaticFirstProducts;  // product ids, given first in this order

protected:
    // Whether a rewarded ad can be asked for now, test mode aside.
    virtual bool AdsUsable() const;
    // Reports after the prize is given; `item` is the diamonds in decimal or group "-" id.
    virtual void ReportOpened(const std::string& item, bool product);
    analytics::AnalyticsManager* Analytics() const { return _analitics.Get(); }
    int Level();

private:
    engine::Routine ButtonState();
    void ChoosePrize();
    void ShowDiamondsPrize();
    void ShowPrizeText(const std::string& value, bool diamonds);
    std::string PrizeItem() const;
    void SetAdsImages(bool adsOn);
    static void SetActive(const engine::Ref<engine::SceneObject>& object, bool active);

    engine::Ref<analytics::AnalyticsManager> _analitics;
    engine::Ref<ProductsContainer> _container;
    std::vector<const Product*> allProducts;
    ProductPtr _prize;
    engine::Ref<engine::SceneObject> _adsOnImage;
    engine::Ref<engine::SceneObject> _adsOffImage;
    std::string _currentLayer;
    int _prizeDiamondsCount = 0;
    bool _openForFree = false;
    bool _opened = false;
    bool _leaving = false;
};

// The daily bonus's last reward: the same screen, opened by itself 2 s after it starts, usable with a
// loaded ad whatever the network says, and reported as the bonus too.
class CustomChestBoxScreen final : public ChestBoxScreen {
public:
    static constexpr float SelfOpenSeconds = 2.0f;

    void Start() override;

protected:
    bool AdsUsable() const override;
    void ReportOpened(const std::string& item, bool product) override;

private:
    engine::Routine OpenBySelf();
};

}  // namespace packages::screens::rewards
