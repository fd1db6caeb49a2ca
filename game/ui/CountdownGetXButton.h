#pragma once
// The base of the multiplier buttons that count down: the label shows "GET x<n>" and n drops by one
// every `delay` seconds until it reaches `finishMultiplier`. The multiplier is the value at the press;
// the press stops the count (and hides the button, which would end it anyway).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/IGetXButton.h"

namespace engine::ui {
class Text;
}

namespace game::ui {

class CountdownGetXButton : public engine::Behaviour, public IGetXButton {
public:
    int Multiplier() const override { return CountedValue(); }
    void SetText(const engine::ui::Text& text) override;
    bool Counting() const { return static_cast<bool>(_countdown); }

    int finishMultiplier = 2;
    float delay = 0.5f;

protected:
    // The value the count starts from, read when the label text is given.
    virtual int StartValue() = 0;
    virtual int& CountedValue() = 0;
    virtual int CountedValue() const = 0;

    engine::Ref<engine::ui::Text> _textButton;
    std::string _localizationForButton;

private:
    engine::Routine CountDown();
    void StopCountdown();

    engine::RoutineHandle _countdown;
};

}  // namespace game::ui
