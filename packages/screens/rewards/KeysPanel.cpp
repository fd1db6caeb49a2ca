#include "packages/screens/rewards/KeysPanel.h"

#include "engine/core/SceneObject.h"
#include "packages/screens/BaseGameWrapper.h"

namespace packages::screens::rewards {

namespace {

IBaseGameWrapper& WrapperOf(engine::Component& self, engine::Ref<engine::Component>& cached) {
    if (auto* existing = dynamic_cast<IBaseGameWrapper*>(cached.Get())) return *existing;
    IBaseGameWrapper* found = self.GetComponent<IBaseGameWrapper>();
    if (found == nullptr) found = &self.Object().AddComponent<BaseGameWrapper>();
    cached = dynamic_cast<engine::Component*>(found);
    return *found;
}

}  // namespace

void KeysPanel::OnEnable() { _activeKeysCount = WrapperOf(*this, _wrapper).GetChestRoomKeysAmount(); }

void KeysPanel::SetNewKey() {
    if (_activeKeysCount >= MaxKeys) return;
    ++_activeKeysCount;
    WrapperOf(*this, _wrapper).SetChestRoomKeysAmount(1);
}

}  // namespace packages::screens::rewards
