/*
 * Turns pointer events into touch and release calls on the hero, following one pointer at a time.
 * Update goes through the frame's events in order and lets a press claim _pointer only while none
 * is held; the matching up goes through Release, which frees the pointer and then reports the end
 * of the touch. The first accepted press also starts the level, once per component, guarded by
 * _gameStarted.
 */
#include "game/hero/SwipeComponent.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "game/hero/Control.h"
#include "game/hero/ILevelStates.h"
#include "packages/analytics/AnalyticsManager.h"

namespace game::level {

namespace {

// A press on a button, switch or other control above the play area belongs to that control.
bool OverAControl(engine::Vec2 position) {
    const engine::ui::UISystem* ui = engine::ui::UISystem::Get();
    if (ui == nullptr) return false;
    const engine::ui::Graphic* top = ui->RaycastTopmost(position);
    // The topmost graphic is often just a part of a control, such as the label on a button, so the
    // search goes up through its parents.
    return top != nullptr && top->GetComponentInParent<engine::ui::Selectable>() != nullptr;
}

}  // namespace

void SwipeComponent::Start() {
    if (engine::SceneObject* hero = engine::Find(mainCharacterName)) _control = hero->GetComponent<Control>();
    if (engine::SceneObject* manager = engine::Find(gameManagerName)) _gameManager = manager->GetInterface<ILevelStates>();
}

void SwipeComponent::Update() {
    const engine::Input* input = engine::Input::Get();
    if (input == nullptr) return;
    for (const engine::PointerEvent& event : input->FrameEvents()) {
        // Because events are taken in order, a finger lifting and another landing later in the
        // same frame both count: the up frees the area and the down claims it.
        if (event.phase == engine::PointerPhase::Down && !_pointer && !OverAControl(event.position)) {
            _pointer = event.pointerId;
            OnPointerDown();
        } else if (event.phase == engine::PointerPhase::Up && _pointer == event.pointerId) {
            Release();
        }
    }
}

void SwipeComponent::Release() {
    // With _pointer empty, a later up of the same finger matches nothing in Update, so a slide off
    // the area followed by a lift is not reported twice.
    _pointer.reset();
    OnPointerUp();
}

void SwipeComponent::OnPointerDown() {
    // Runs on every accepted press; everything after the _gameStarted check runs on the first one
    // only.
    if (auto* control = _control.Get()) control->TouchScreen();
    if (_gameStarted) return;
    _gameStarted = true;
    if (auto* manager = _gameManager.Get()) manager->GameState();
    engine::SceneObject* analytics = engine::FindWithTag(packages::analytics::AnalyticsManager::ObjectName);
    if (analytics == nullptr) analytics = engine::Find(packages::analytics::AnalyticsManager::ObjectName);
    if (analytics != nullptr) {
        if (auto* manager = analytics->GetComponent<packages::analytics::AnalyticsManager>()) {
            manager->LevelStarted(engine::Preferences::GetInt("Level", 1));
        }
    }
    // Goes up by one when a level is started, counting from 0 if the key is not stored yet.
    engine::Preferences::SetInt(CompletedLevelsPrefs, engine::Preferences::GetInt(CompletedLevelsPrefs, 0) + 1);
}

void SwipeComponent::OnPointerUp() {
    if (auto* control = _control.Get()) control->TouchScreenUp();
}

}  // namespace game::level
