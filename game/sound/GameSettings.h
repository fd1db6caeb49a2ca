#pragma once
// The game-state store a controller reads its sound and haptic settings from: the one on its own object,
// or a store added there when the object has none (scenes without a screens manager).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/screens/IBaseGameWrapper.h"

namespace game::sound {

inline engine::Ref<engine::Component> FindGameWrapper(engine::Component& self) {
    if (auto* existing = self.GetComponent<packages::screens::IBaseGameWrapper>()) {
        return dynamic_cast<engine::Component*>(existing);
    }
    return &self.Object().AddComponent<packages::screens::BaseGameWrapper>();
}

inline packages::screens::IBaseGameWrapper* AsGameWrapper(const engine::Ref<engine::Component>& wrapper) {
    return dynamic_cast<packages::screens::IBaseGameWrapper*>(wrapper.Get());
}

}  // namespace game::sound
