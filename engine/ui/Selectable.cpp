/*
 * Tracks whether a control is held and picks the tint of its target graphic from that. Pointer
 * events only set _pressed; LateUpdate polls it together with IsInteractable, so a change in a
 * canvas group shows without a notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const { return interactable && GroupStateOf(Object()).interactable; }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::LateUpdate() {
    if (!colorTint) return;
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    // Disabled wins over pressed, since a control can be switched off while held.
    g->tint = !IsInteractable() ? colors.disabledColor : _pressed ? colors.pressedColor : colors.normalColor;
}

void Selectable::OnDisable() { _pressed = false; }

void Selectable::OnPointerDown(PointerEventData& /*event*/) { _pressed = IsInteractable(); }
void Selectable::OnPointerUp(PointerEventData& /*event*/) { _pressed = false; }
void Selectable::OnPointerExit(PointerEventData& /*event*/) { _pressed = false; }

}  // namespace engine::ui
