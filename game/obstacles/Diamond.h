#pragma once
// A pick-up the hero or the blade collects. For now only the pick-up itself: it counts and hides.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/hero/IPickUp.h"

namespace game::obstacles {

class Diamond : public engine::Behaviour, public level::IPickUp {
public:
    void PickUp() override {
        if (_picked) return;
        _picked = true;
        Object().SetActive(false);
    }
    bool Picked() const { return _picked; }

private:
    bool _picked = false;
};

}  // namespace game::obstacles
