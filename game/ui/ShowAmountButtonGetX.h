#pragma once
// A multiplier button that shows amounts instead of words: its own label reads "+" and the multiplied
// reward, and the no-thanks button beside it "+" and the plain reward. The amounts are read each time
// the buttons are shown, so a reward set after the buttons were made is what they show.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/text/FontLibrary.h"
#include "game/ui/IGetXButton.h"

namespace game::ui {

class FinalScreenCustom;

class ShowAmountButtonGetX final : public engine::Behaviour, public IGetXButton {
public:
    void OnEnable() override;
    int Multiplier() const override { return multiplier; }
    void SetText(const engine::ui::Text& text) override;

    int multiplier = 3;

private:
    void ShowAmounts();

    engine::Ref<FinalScreenCustom> _finalScreenCustom;
    engine::Ref<engine::ui::Text> _noThanksButton;
    engine::Ref<engine::ui::Text> _textButton;
    engine::ui::TextFont _font = engine::ui::TextFont::Authored;
    bool _textSet = false;
};

}  // namespace game::ui
