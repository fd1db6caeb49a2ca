/*
 * Paints a row of key images from a count of held keys and reports each change to the wrapper. The
 * count is a local copy, read on enable; picking up or using a key changes the image, the copy and
 * then the stored amount, by one.
 */
#include "packages/screens/rewards/KeysPanel.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "packages/analytics/AnalyticsManager.h"

namespace packages::screens::rewards {

void KeysPanel::OnEnable() {
    BaseScreenController::OnEnable();
    auto* wrapper = BaseWrapper();
    _activeKeysCount = wrapper ? wrapper->GetChestRoomKeysAmount() : 0;
    // Start fills the image list, so an enable before it only reads the count, and Start paints
    // from that.
    for (int i = 0; i < static_cast<int>(_keysImage.size()); ++i) Paint(i, i < _activeKeysCount);
}

void KeysPanel::Start() {
    _keysImage.clear();
    for (int i = 0; i < Object().ChildCount(); ++i) {
        // A child without an image still takes a slot, so indices stay equal to child positions.
        _keysImage.emplace_back(Object().Child(i).GetComponent<engine::ui::Image>());
        Paint(i, i < _activeKeysCount);
    }
    _analitics = engine::FindObjectOfType<analytics::AnalyticsManager>(true);
}

void KeysPanel::Paint(int index, bool held) {
    if (index < 0 || index >= static_cast<int>(_keysImage.size())) {
        // An empty list is passed over silently, since a key can arrive before Start has run.
        if (!_keysImage.empty()) engine::Log::Error("KeysPanel: no key image " + std::to_string(index) + " on " + Name());
        return;
    }
    if (auto* image = _keysImage[static_cast<std::size_t>(index)].Get()) image->color = held ? _enableColor : _disableColor;
}

void KeysPanel::SetNewKey() {
    if (_activeKeysCount >= MaxKeys) return;
    // The count is also the index of the first missing key: with one held, image 1 lights up and
    // the count becomes 2. UseKey goes the other way and darkens image 1 first.
    Paint(_activeKeysCount, true);
    ++_activeKeysCount;
    if (auto* wrapper = BaseWrapper()) wrapper->SetChestRoomKeysAmount(1);
}

void KeysPanel::UseKey() {
    if (_activeKeysCount <= 0) return;
    Paint(_activeKeysCount - 1, false);
    --_activeKeysCount;
    if (auto* wrapper = BaseWrapper()) wrapper->SetChestRoomKeysAmount(-1);
}

void KeysPanel::RestoreKeys() {
    _activeKeysCount = MaxKeys;
    if (auto* wrapper = BaseWrapper()) wrapper->SetChestRoomKeysAmount(MaxKeys);  // the store caps it at three
    for (int i = 0; i < static_cast<int>(_keysImage.size()); ++i) Paint(i, true);
    if (auto* analytics = _analitics.Get()) analytics->GetMoreKeysReceived();
}

}  // namespace packages::screens::rewards
