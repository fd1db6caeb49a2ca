#pragma once
// The bonus-level offer's variants: the children of the offer screen, numbered from 1. The screens
// manager shows the configured one; the others stay hidden.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace packages::screens::rewards {

class VipScreenOptionState final : public engine::Behaviour {
public:
    static constexpr const char* VipScreenOpen = "VipScreenOpen";

    bool HasOption(int index) const { return index >= 1 && index <= Object().ChildCount(); }
    // Shows variant `index` with its opening animation; an index with no variant is logged and skipped.
    void ChangeScreenOption(int index);
};

}  // namespace packages::screens::rewards
