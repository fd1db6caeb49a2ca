#pragma once
// The row of chest-room keys a screen shows. For now only the count and the stored keys; the key
// pictures come with the chest room.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace packages::screens::rewards {

class KeysPanel final : public engine::Behaviour {
public:
    static constexpr int MaxKeys = 3;

    void OnEnable() override;

    bool KeysAreAvailable() const { return _activeKeysCount > 0; }
    // One more key picked up in a level, up to three.
    void SetNewKey();
    int ActiveKeysCount() const { return _activeKeysCount; }

private:
    engine::Ref<engine::Component> _wrapper;
    int _activeKeysCount = 0;
};

}  // namespace packages::screens::rewards
