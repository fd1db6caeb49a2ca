#pragma once
// The button that declines the multiplier. Its appearance animation starts `delay` seconds after it
// starts, so the offer is seen first.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/IGetXButton.h"

namespace engine {
class Animator;
}

namespace game::ui {

class SimpleNoThanksButton final : public engine::Behaviour, public INoThanksButton {
public:
    void Awake() override;
    void Start() override;
    void SetText(const engine::ui::Text& text) override;

    float delay = 1.0f;

private:
    engine::Routine EnableAnimator();

    engine::Ref<engine::Animator> _animator;
};

}  // namespace game::ui
