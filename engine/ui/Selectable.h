#pragma once
// Base of the controls: the interactable flag (also off inside a non-interactable canvas group)
// and a colour tint of the target graphic for normal, pressed and disabled states.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerExitHandler {
public:
    bool interactable = true;
    // Tints the target graphic; off leaves its colour alone.
    bool colorTint = true;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    // The flag and every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

private:
    bool _pressed = false;
};

}  // namespace engine::ui
