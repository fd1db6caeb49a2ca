#pragma once
// A multiplier button that counts down from `startMultiplier` to `finishMultiplier`.
#include "game/ui/CountdownGetXButton.h"

namespace game::ui {

class DecreasingCoefficientOverTime final : public CountdownGetXButton {
public:
    int startMultiplier = 5;

protected:
    int StartValue() override { return startMultiplier; }
    int& CountedValue() override { return _resultMultiplier; }
    int CountedValue() const override { return _resultMultiplier; }

private:
    int _resultMultiplier = 0;
};

}  // namespace game::ui
