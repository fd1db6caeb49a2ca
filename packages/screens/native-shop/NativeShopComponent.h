#pragma once
// The native shop screen on "NativeShopScreen": opens one of its segments once per visit (0 offers a
// locked product per price group, 1 a row of cases), reports the opening, records which segment the
// next shop level builds, and opens the pop-up that offers a product for a rewarded video.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "packages/screens/BaseScreenController.h"

namespace packages::analytics {
class AnalyticsManager;
}

namespace packages::screens {
class Product;
}

namespace packages::screens::nativeshop {

class NativeShopDefaultButton;
class NativeShopProductsInfo;

class NativeShopComponent final : public BaseScreenController {
public:
    static constexpr const char* ObjectName = "NativeShopScreen";
    static constexpr const char* LastLevelShopPrefs = "LastSavedLevelWithShop";
    static constexpr const char* LastShopSegmentPrefs = "LastShopSegment";
    static constexpr int ShopTargetDiamonds = 1000;
    static constexpr const char* ResultLevelStarsPrefs = "ResultLevelStars";

    // The level as stored ("Level", 0 when missing), which the shop reports and records.
    static int StoredLevel();

    void OnEnable() override;

    void OpenNativeShop(int targetShopType);
    // Opens the pop-up for the offer of a diamond button the player cannot afford.
    void EnableNativeShopRewardWindow(std::shared_ptr<Product> product, NativeShopDefaultButton& button);
    void UpdateLastShopSegmentData(int currentShopSegment);
    void SetTargetDiamonds();
    void SendAnalyticsLevelFinish();

    bool Opened() const { return _nativeShopOpened; }

    // Set by the layout: the segment objects, index = segment number, and the pop-up window.
    std::vector<engine::Ref<engine::SceneObject>> nativeShopScreens;
    engine::Ref<engine::SceneObject> nativeShopRewardWindow;

private:
    void SendAnalyticsEvent(int segment);

    engine::Ref<engine::SceneObject> _shopParentPanel;
    bool _nativeShopOpened = false;
    engine::Ref<analytics::AnalyticsManager> _analyticsManager;
    engine::Ref<NativeShopProductsInfo> _nativeShopProductsInfo;
};

}  // namespace packages::screens::nativeshop
