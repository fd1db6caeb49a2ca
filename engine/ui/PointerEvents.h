#pragma once
// What a pointer did, and the interfaces components implement to hear about it.
// The UI system sends each event to the topmost raycast target, bubbling up to the first
// ancestor (or the target itself) that implements the matching interface.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // screen pixels, origin at the bottom left
    Vec2 delta;          // movement since the previous event of this pointer
    Vec2 pressPosition;  // where the pointer went down
    Ref<SceneObject> pointerPress;  // object that received the down (or would take the click)
    Ref<SceneObject> pointerDrag;   // object that receives drag events
    Ref<SceneObject> pointerEnter;  // topmost raycast target under the pointer
    bool dragging = false;
    bool eligibleForClick = false;
    // Set by a handler to stop the event from bubbling further up (dragging nested scroll views).
    bool used = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};
// The selected object loses its selection when another press lands elsewhere.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(PointerEventData& event) = 0;
};
// Text typed while the object is selected (input fields); fed by the window device or tests.
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnBackspace() = 0;
    virtual void OnSubmit() = 0;
};

}  // namespace engine::ui
