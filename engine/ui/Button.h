#pragma once
// A pressable control: a click over it runs its listeners in the order they were added.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    void OnPointerClick(PointerEventData& event) override;
    // Clicks as a pointer would, when interactable; for code and tests.
    void Press();
};

}  // namespace engine::ui
