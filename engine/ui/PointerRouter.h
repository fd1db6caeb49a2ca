#pragma once
// Turns raw pointer events into down, up, click, exit, begin-drag, drag and end-drag calls on the
// UI's handler interfaces, one state per pointer id.
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class UISystem;

class PointerRouter {
public:
    explicit PointerRouter(UISystem& ui) : _ui(ui) { _pointers.reserve(10); }
    // Routes against the UI's current layout; true when a handler may have changed it.
    bool Route(const PointerEvent& event);

private:
    struct PointerState {
        int id = 0;
        bool down = false;
        PointerEventData data;
        Ref<SceneObject> click;  // the object whose click handler the press would trigger
    };
    PointerState& StateFor(int id);
    void Down(PointerState& state, SceneObject* target, Vec2 position);
    bool Move(PointerState& state, SceneObject* target, Vec2 position);
    void Up(PointerState& state, SceneObject* target, Vec2 position);
    bool ExitIfLeft(PointerState& state, SceneObject* target);

    UISystem& _ui;
    std::vector<PointerState> _pointers;
};

}  // namespace engine::ui
