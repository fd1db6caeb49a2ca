#pragma once
// The bonus-level offer's variants; the screens manager picks the configured one when it shows the offer.
#include "engine/core/Component.h"

namespace packages::screens::rewards {

class VipScreenOptionState : public engine::Behaviour {
public:
    virtual void ChangeScreenOption(int index) = 0;
};

}  // namespace packages::screens::rewards
