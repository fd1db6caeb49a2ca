#pragma once
// The full-screen play area: the finger going down and up anywhere on the screen drives the hero; the
// first press of a level starts the level.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::level {

class Control;
class ILevelStates;

class SwipeComponent final : public engine::Behaviour {
public:
    static constexpr const char* CompletedLevelsPrefs = "CompletedLevelsWithoutOpeningStore";

    void Start() override;
    void Update() override;

    void OnPointerDown();
    void OnPointerUp();
    // A finger sliding off the play area, or the area losing the selection, counts as a release.
    void OnPointerExit() { OnPointerUp(); }
    void OnDeselect() { OnPointerUp(); }

    std::string mainCharacterName = "Hero";
    std::string gameManagerName = "GameManager";

private:
    bool _gameStarted = false;
    engine::Ref<Control> _control;
    engine::Ref<ILevelStates> _gameManager;
};

}  // namespace game::level
