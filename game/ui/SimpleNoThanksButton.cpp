#include "game/ui/SimpleNoThanksButton.h"

#include "engine/core/SceneObject.h"
#include "engine/render/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/ui/GetXButtonLabel.h"

namespace game::ui {

void SimpleNoThanksButton::SetText(const engine::ui::Text& text) { SetLabel(ButtonLabel(Object()), text.GetText(), text); }

void SimpleNoThanksButton::Awake() {
    // Held before its first frame, so the button stays as authored (hidden) until its turn.
    _animator = GetComponent<engine::Animator>();
    if (auto* animator = _animator.Get()) animator->SetEnabled(false);
}

void SimpleNoThanksButton::Start() {
    if (_animator) StartRoutine(EnableAnimator());
}

engine::Routine SimpleNoThanksButton::EnableAnimator() {
    co_await engine::Seconds(delay);
    if (auto* animator = _animator.Get()) animator->SetEnabled(true);
}

}  // namespace game::ui
