#pragma once
// A multiplier button whose multiplier depends on the reward: the larger the reward, the smaller the
// multiplier. It reads the reward when it starts, after its label text is given.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/IGetXButton.h"

namespace game::ui {

class FinalScreenCustom;

class DependentButtonGetX final : public engine::Behaviour, public IGetXButton {
public:
    // 1000 and more -> 5, 500 and more -> 10, else 15.
    static int MultiplierFor(int reward);

    void Start() override;
    int Multiplier() const override { return multiplier; }
    void SetText(const engine::ui::Text& text) override;

    int multiplier = 0;

private:
    engine::Ref<FinalScreenCustom> _finalScreenCustom;
    std::string _localizationButton;
};

}  // namespace game::ui
