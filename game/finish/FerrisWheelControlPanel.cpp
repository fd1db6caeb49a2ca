/*
 * Waits for the first pointer to go down, then releases the blade, makes the hero jump, disables
 * the hero's control and removes itself. The hero is looked up when the panel is enabled.
 */
#include "game/finish/FerrisWheelControlPanel.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/hero/Control.h"
#include "game/hero/Stick.h"

namespace game::finish {

void FerrisWheelControlPanel::OnEnable() {
    if (engine::SceneObject* hero = engine::Find("Hero")) _hero = hero->GetComponent<level::Control>();
}

void FerrisWheelControlPanel::Update() {
    const engine::Input* input = engine::Input::Get();
    if (input == nullptr || _pressed) return;
    for (const engine::PointerEvent& event : input->FrameEvents()) {
        if (event.pointerId == 0 && event.phase == engine::PointerPhase::Down) {
            Press();
            return;
        }
    }
}

void FerrisWheelControlPanel::Press() {
    // Without a hero the press is not used up, and the panel stays.
    if (_pressed || !_hero) return;
    _pressed = true;
    StartRoutine(Jump());
}

engine::Routine FerrisWheelControlPanel::Jump() {
    // The grown blade is held still; it must move to be tipped.
    if (auto* stick = level::Stick::Instance.Get()) stick->ChangeRigidbodyKinematic(false);
    _hero->FerrisWheelFinishJump();
    // The control stays enabled for this short wait after the jump call and is switched off only
    // then.
    co_await engine::Seconds(0.01);
    if (auto* hero = _hero.Get()) hero->SetEnabled(false);
    engine::Destroy(*this);
}

}  // namespace game::finish
