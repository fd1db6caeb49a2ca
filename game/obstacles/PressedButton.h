#pragma once
// The elevator's floor button: the first "Player" contact calls the elevator of the button's parent.
#include "engine/core/Component.h"

namespace game::obstacles {

class PressedButton final : public engine::Behaviour {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
    bool Pressed() const { return _firstPress; }

private:
    bool _firstPress = false;
};

}  // namespace game::obstacles
