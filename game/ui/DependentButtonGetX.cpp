/*
 * Shows a fixed multiplier chosen from the reward. SetText stores and shows the bare label; Start
 * then picks the multiplier and rewrites the label from the stored text, so SetText has to come
 * first.
 */
#include "game/ui/DependentButtonGetX.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/ui/FinalScreenCustom.h"
#include "game/ui/GetXButtonLabel.h"

namespace game::ui {

int DependentButtonGetX::MultiplierFor(int reward) {
    if (reward >= 1000) return 5;
    if (reward >= 500) return 10;
    return 15;
}

void DependentButtonGetX::SetText(const engine::ui::Text& text) {
    _localizationButton = text.GetText();
    SetLabel(ButtonLabel(Object()), _localizationButton, text);
}

void DependentButtonGetX::Start() {
    _finalScreenCustom = FinalScreenOf(Object());
    // A missing final screen counts as reward 0 and gives 15.
    multiplier = MultiplierFor(_finalScreenCustom ? _finalScreenCustom->DiamondResult() : 0);
    if (engine::ui::Text* label = ButtonLabel(Object())) label->SetText(MultiplierLabel(_localizationButton, multiplier));
}

}  // namespace game::ui
