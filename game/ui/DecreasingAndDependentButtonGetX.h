#pragma once
// A multiplier button that counts down from a start that depends on the reward: the larger the
// reward, the lower the start.
#include "engine/core/Ref.h"
#include "game/ui/CountdownGetXButton.h"

namespace game::ui {

class FinalScreenCustom;

class DecreasingAndDependentButtonGetX final : public CountdownGetXButton {
public:
    // 1000 and more -> 10, 500 and more -> 15, else 20.
    static int StartMultiplierFor(int reward);

    int multiplier = 0;

protected:
    int StartValue() override;
    int& CountedValue() override { return multiplier; }
    int CountedValue() const override { return multiplier; }

private:
    engine::Ref<FinalScreenCustom> _finalScreenCustom;
};

}  // namespace game::ui
