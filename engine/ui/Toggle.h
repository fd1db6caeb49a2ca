#pragma once
// An on/off control. Setting the state (by click or code) fires onValueChanged when it changes.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    // Shown while on (the check mark).
    Ref<Graphic> graphic;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Start() override;
    void OnPointerClick(PointerEventData& event) override;

private:
    void ShowState();
    bool _isOn = true;
};

}  // namespace engine::ui
