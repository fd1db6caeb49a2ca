#pragma once
// The chest-room keys row. The screens manager hands it a key picked up in a level; the chest room
// gives it its look and its stored count.
#include "engine/core/Component.h"

namespace packages::screens::rewards {

class KeysPanel : public engine::Behaviour {
public:
    virtual void SetNewKey() = 0;
};

}  // namespace packages::screens::rewards
