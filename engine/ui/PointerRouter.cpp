/*
 * Keeps a press record per pointer id and turns raw events into handler calls. Route raycasts once
 * per event and passes the hit object on; Down resolves the press, click and drag receivers from
 * it, and Move and Up work with those stored receivers even when the pointer is elsewhere.
 * Handlers get the stored event data by reference, so the order of updates and calls matters
 * throughout.
 */
#include "engine/ui/PointerRouter.h"

#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/HandlerDispatch.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

// Records stay for reuse by the same id. The returned reference points into the vector and holds
// only until a new id makes it grow past its reserved capacity.
PointerRouter::PointerState& PointerRouter::StateFor(int id) {
    for (auto& p : _pointers) {
        if (p.id == id) return p;
    }
    _pointers.push_back({});
    _pointers.back().id = id;
    return _pointers.back();
}

bool PointerRouter::Route(const PointerEvent& event) {
    Graphic* hit = _ui.RaycastTopmost(event.position);
    SceneObject* target = hit ? &hit->Object() : nullptr;
    PointerState& state = StateFor(event.pointerId);
    switch (event.phase) {
        case PointerPhase::Down: Down(state, target, event.position); return true;
        case PointerPhase::Move: return Move(state, target, event.position);
        case PointerPhase::Up: Up(state, target, event.position); return true;
    }
    return true;
}

void PointerRouter::Down(PointerState& state, SceneObject* target, Vec2 position) {
    if (state.down) Up(state, target, position);  // a lost release: finish the old press first
    state.data = {};
    PointerEventData& d = state.data;
    d.pointerId = state.id;
    d.position = d.pressPosition = position;
    d.pointerEnter = target;
    SceneObject* press = FindHandler<IPointerDownHandler>(target);
    SceneObject* click = FindHandler<IPointerClickHandler>(target);
    // Press and click receivers can differ, for instance a press handler inside a clickable
    // parent, so the click one is also kept separately.
    d.pointerPress = press ? press : click;
    d.pointerDrag = FindHandler<IDragHandler>(target);
    d.eligibleForClick = true;
    state.click = click;
    state.down = true;
    // Selection changes before OnPointerDown runs; a press that finds no handler passes null.
    _ui.SetSelected(d.pointerPress.Get());
    SendTo<IPointerDownHandler>(press, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

bool PointerRouter::ExitIfLeft(PointerState& state, SceneObject* target) {
    SceneObject* entered = state.data.pointerEnter.Get();
    if (entered == target) return false;
    SceneObject* exitHandler = FindHandler<IPointerExitHandler>(entered);
    // Moving between children of the same exit handler is not an exit.
    const bool stillInside = exitHandler && target && (target == exitHandler || target->IsChildOf(*exitHandler));
    // Updated before the call, so the handler already sees the new target.
    state.data.pointerEnter = target;
    if (exitHandler && !stillInside) {
        SendTo<IPointerExitHandler>(exitHandler, "OnPointerExit",
                                    [&](IPointerExitHandler& h) { h.OnPointerExit(state.data); });
        return true;
    }
    return false;
}

bool PointerRouter::Move(PointerState& state, SceneObject* target, Vec2 position) {
    // Without a press, moves are ignored, so hovering alone causes no exit calls.
    if (!state.down) return false;
    PointerEventData& d = state.data;
    d.delta = {position.x - d.position.x, position.y - d.position.y};
    d.position = position;
    const bool exited = ExitIfLeft(state, target);
    SceneObject* drag = d.pointerDrag.Get();
    if (drag && !d.dragging) {
        const float dx = position.x - d.pressPosition.x;
        const float dy = position.y - d.pressPosition.y;
        // Measured from the press point, so slow movement adds up: with a threshold of 10, an
        // offset of (6, 8) starts the drag.
        if (std::sqrt(dx * dx + dy * dy) >= _ui.DragThreshold()) {
            d.dragging = true;
            SendTo<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
            // Dragging something other than the pressed control (a list under a button) cancels the press.
            if (SceneObject* press = d.pointerPress.Get(); press && press != drag) {
                SendTo<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
                // Clearing the press keeps Up from sending a second OnPointerUp. When the pressed
                // object is itself the drag receiver, it keeps its press and can still be clicked.
                d.pointerPress = nullptr;
                d.eligibleForClick = false;
            }
        }
    }
    if (d.dragging) {
        // The receiver is read again because OnBeginDrag may have changed it. The move that starts
        // a drag also delivers the first OnDrag.
        SendTo<IDragHandler>(d.pointerDrag.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(d); });
    }
    return exited || d.dragging;
}

void PointerRouter::Up(PointerState& state, SceneObject* target, Vec2 position) {
    if (!state.down) return;
    PointerEventData& d = state.data;
    d.delta = {position.x - d.position.x, position.y - d.position.y};
    d.position = position;
    SendTo<IPointerUpHandler>(d.pointerPress.Get(), "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    SceneObject* click = state.click.Get();
    // The release must resolve to the same click handler as the press, though it may land on
    // another of its children.
    if (d.eligibleForClick && click && FindHandler<IPointerClickHandler>(target) == click) {
        SendTo<IPointerClickHandler>(click, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging) {
        SendTo<IEndDragHandler>(d.pointerDrag.Get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    // A finger that lifts leaves whatever it was over.
    ExitIfLeft(state, nullptr);
    state.down = false;
    state.click = nullptr;
    // Reset comes last because the calls above still read this data.
    d = {};
}

}  // namespace engine::ui
