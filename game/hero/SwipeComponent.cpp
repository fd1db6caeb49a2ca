#include "game/hero/SwipeComponent.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"
#include "engine/storage/Preferences.h"
#include "game/hero/Control.h"
#include "game/hero/ILevelStates.h"
#include "packages/analytics/AnalyticsManager.h"

namespace game::level {

void SwipeComponent::Start() {
    if (engine::SceneObject* hero = engine::Find(mainCharacterName)) _control = hero->GetComponent<Control>();
    if (engine::SceneObject* manager = engine::Find(gameManagerName)) _gameManager = manager->GetInterface<ILevelStates>();
}

namespace {
// A press on a screen element that takes pointer events (a button, a dimmer) belongs to that element:
// pausing or restarting must not grow a blade.
bool OnScreenElement(engine::Vec2 position) {
    const auto* ui = engine::ui::UISystem::Get();
    return ui != nullptr && ui->RaycastTopmost(position) != nullptr;
}
}  // namespace

void SwipeComponent::Update() {
    const engine::Input* input = engine::Input::Get();
    if (input == nullptr) return;
    for (const engine::PointerEvent& event : input->FrameEvents()) {
        if (event.phase == engine::PointerPhase::Down && !_pointer && !OnScreenElement(event.position)) {
            _pointer = event.pointerId;
            OnPointerDown();
        } else if (event.phase == engine::PointerPhase::Up && _pointer == event.pointerId) {
            Release();
        }
    }
}

void SwipeComponent::Release() {
    _pointer.reset();
    OnPointerUp();
}

void SwipeComponent::OnPointerDown() {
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
    engine::Preferences::SetInt(CompletedLevelsPrefs, engine::Preferences::GetInt(CompletedLevelsPrefs, 0) + 1);
}

void SwipeComponent::OnPointerUp() {
    if (auto* control = _control.Get()) control->TouchScreenUp();
}

}  // namespace game::level
