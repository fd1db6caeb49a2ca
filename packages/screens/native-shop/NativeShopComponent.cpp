/*
 * Opens a shop segment, reports it to analytics and stores what the next shop visit needs.
 * OnEnable collects the helpers the other methods use: the analytics object by name and the
 * product information from the first child. Either may be missing: without analytics no event is
 * sent, and without product information the shop counts as having no locked products.
 */
#include "packages/screens/native-shop/NativeShopComponent.h"

#include <string>

#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/diagnostics/Utils.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/LunavexBasePersistentFields.h"
#include "packages/screens/native-shop/NativeShopProductsInfo.h"
#include "packages/screens/native-shop/NativeShopRewardProductWindow.h"
#include "packages/screens/shop/Product.h"

namespace packages::screens::nativeshop {

namespace {

// Lists the segment names for the error message, for example "[Offers, null]" when the second slot
// is empty, or "[]" for no slots.
std::string SegmentList(const std::vector<engine::Ref<engine::SceneObject>>& segments) {
    std::string list = "[";
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (i > 0) list += ", ";
        list += segments[i] ? segments[i]->Name() : "null";
    }
    return list + "]";
}

}  // namespace

int NativeShopComponent::StoredLevel() { return engine::Preferences::GetInt(LunavexBasePersistentFields::СurrentLevel, 0); }

void NativeShopComponent::OnEnable() {
    BaseScreenController::OnEnable();
    _shopParentPanel = Object().ChildCount() > 0 ? &Object().Child(0) : nullptr;
    if (engine::SceneObject* analytics = engine::Find("AnalyticsManager")) {
        _analyticsManager = analytics->GetComponent<analytics::AnalyticsManager>();
    }
    if (engine::SceneObject* panel = _shopParentPanel.Get()) _nativeShopProductsInfo = panel->GetComponent<NativeShopProductsInfo>();
}

// Once a segment is open, later calls do nothing, even for the other segment. The range test comes
// before the list is indexed, so -1 or 2 is rejected as unknown, and 1 is rejected when the layout
// lists a single segment.
void NativeShopComponent::OpenNativeShop(int targetShopType) {
    if (_nativeShopOpened) return;
    const bool known = targetShopType == 0 || targetShopType == 1;
    if (!known || targetShopType >= static_cast<int>(nativeShopScreens.size()) || !nativeShopScreens[targetShopType]) {
        diagnostics::Utils::LogAndCrash("Invalid index. It must not go beyond the array : " + SegmentList(nativeShopScreens));
    }
    nativeShopScreens[targetShopType]->SetActive(true);
    SendAnalyticsEvent(targetShopType);
    _nativeShopOpened = true;
}

void NativeShopComponent::SendAnalyticsEvent(int segment) {
    analytics::AnalyticsManager* analytics = _analyticsManager.Get();
    if (analytics == nullptr) return;
    if (segment == 0) {
        analytics->NativeShopOpened(StoredLevel());
    } else {
        analytics->NativeChestRoomOpened(StoredLevel());
    }
}

// The window is shown even when it has no NativeShopRewardProductWindow component; the product is
// then dropped. The button goes along by reference.
void NativeShopComponent::EnableNativeShopRewardWindow(std::shared_ptr<Product> product, NativeShopDefaultButton& button) {
    engine::SceneObject* window = nativeShopRewardWindow.Get();
    if (window == nullptr) return;
    window->SetActive(true);
    if (auto* popup = window->GetComponent<NativeShopRewardProductWindow>()) popup->InitialCurrentProductInfo(std::move(product), button);
}

// Segment 0 needs a locked product to offer, so it is stored only while one remains. With
// currentShopSegment 0 and nothing locked, 1 is stored instead; a passed 1 stays 1 either way.
void NativeShopComponent::UpdateLastShopSegmentData(int currentShopSegment) {
    NativeShopProductsInfo* info = _nativeShopProductsInfo.Get();
    // The blades locked now, so a blade bought during this visit counts.
    const bool anyLocked = info != nullptr && !info->GetAvailableProducts().empty();
    engine::Preferences::SetInt(LastLevelShopPrefs, StoredLevel());
    engine::Preferences::SetInt(LastShopSegmentPrefs, anyLocked ? currentShopSegment : 1);
}

// The screens manager is expected on this object's direct parent; without it the call has no
// effect.
void NativeShopComponent::SetTargetDiamonds() {
    engine::SceneObject* parent = Object().Parent();
    auto* manager = parent ? parent->GetComponent<LunaVexScreensManager>() : nullptr;
    if (manager != nullptr) manager->SetDiamondsToFinalScreen(ShopTargetDiamonds);
}

void NativeShopComponent::SendAnalyticsLevelFinish() {
    if (auto* analytics = _analyticsManager.Get()) {
        analytics->LevelFinished(StoredLevel(), engine::Preferences::GetInt(ResultLevelStarsPrefs, 0), "");
    }
}

}  // namespace packages::screens::nativeshop
