/*
 * Listens to up to three buttons and, on the first press of any of them, advances the missions
 * display and then the colour scheme. The buttons are looked up once in Start, so they must exist
 * by then; one created later gets no listener.
 */
#include "game/ui/NextLevelEvent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/ui/IColorSchemeRotation.h"
#include "packages/screens/BaseScreenController.h"
#include "packages/screens/missions/MissionScreenDisplay.h"

namespace game::ui {
namespace {
engine::ui::Button* ButtonUnder(const engine::SceneObject* parent, const char* name) {
    engine::SceneObject* found = parent ? packages::screens::FindElement(*parent, name, true) : nullptr;
    return found ? found->GetComponent<engine::ui::Button>() : nullptr;
}
}  // namespace

void NextLevelEvent::Start() {
    // This button is sought from the parent, the other two from this object itself.
    _buttonNextLevel = ButtonUnder(Object().Parent(), NameButtonNextLevel);
    _buttonNoThanks = ButtonUnder(&Object(), NameButtonNoThanks);
    _buttonNextOption = ButtonUnder(&Object(), NameButtonNextOption);
    for (const auto* button : {&_buttonNextLevel, &_buttonNoThanks, &_buttonNextOption}) {
        // An absent button is skipped and the rest are still wired.
        if (auto* b = button->Get()) b->onClick.AddListener([this] { Pressed(); });
    }
}

void NextLevelEvent::Pressed() {
    // Next and no-thanks lead to the same single next sequence: the scheme steps once.
    if (_pressed) return;
    // Nothing here resets it, so a component reacts once in its lifetime.
    _pressed = true;
    using packages::screens::missions::MissionScreenDisplay;
    // Either target may be missing without stopping the other.
    if (engine::SceneObject* missions = engine::FindWithTag(MissionScreenDisplay::Tag)) {
        if (auto* display = missions->GetComponent<MissionScreenDisplay>()) display->NextLevelShowing();
    }
    if (engine::SceneObject* manager = engine::Find(GameManagerName)) {
        if (auto rotation = manager->GetInterface<IColorSchemeRotation>()) rotation->NextColorScheme();
    }
}

}  // namespace game::ui
