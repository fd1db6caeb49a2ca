#pragma once
// The full-screen play area: the finger going down and up anywhere on the screen drives the hero; the
// first press of a level starts the level. The first pointer down, whatever its id (the mouse, or a
// finger of a touch screen), plays until it is up; other fingers meanwhile are ignored.
#include <optional>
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
    // A finger sliding off the play area, or the area losing the selection, counts as a release and
    // frees the area for the next pointer down.
    void OnPointerExit() { Release(); }
    void OnDeselect() { Release(); }

    std::optional<int> PlayingPointer() const { return _pointer; }

    std::string mainCharacterName = "Hero";
    std::string gameManagerName = "GameManager";

private:
    void Release();

    bool _gameStarted = false;
    std::optional<int> _pointer;
    engine::Ref<Control> _control;
    engine::Ref<ILevelStates> _gameManager;
};

}  // namespace game::level
