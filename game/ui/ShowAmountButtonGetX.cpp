/*
 * Writes the plain and the multiplied reward on two neighbouring buttons. SetText looks up the
 * final screen and both labels and keeps the font; OnEnable rewrites the amounts through those
 * references, so it does nothing until SetText has run.
 */
#include "game/ui/ShowAmountButtonGetX.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/ui/FinalScreenCustom.h"
#include "game/ui/GetXButtonLabel.h"
#include "game/ui/SimpleNoThanksButton.h"
#include "packages/screens/BaseGameWrapper.h"

namespace game::ui {

void ShowAmountButtonGetX::SetText(const engine::ui::Text& text) {
    _finalScreenCustom = FinalScreenOf(Object());
    _textButton = ButtonLabel(Object());
    if (const engine::SceneObject* holder = Object().Parent()) {
        // Ends at the first no-thanks sibling that yields a label; a label found by an earlier
        // call is kept.
        for (int i = 0; i < holder->ChildCount() && !_noThanksButton; ++i) {
            const engine::SceneObject& sibling = holder->Child(i);
            if (sibling.GetComponent<SimpleNoThanksButton>() != nullptr) _noThanksButton = ButtonLabel(sibling);
        }
    }
    // Only the font is taken from the given text, not its words.
    _font = text.Font();
    _textSet = true;
    ShowAmounts();
}

void ShowAmountButtonGetX::OnEnable() {
    if (_textSet) ShowAmounts();
}

void ShowAmountButtonGetX::ShowAmounts() {
    // Without a final screen both labels read "+0"; a reward of 25 with multiplier 3 gives "+75"
    // here and "+25" beside it.
    const int reward = _finalScreenCustom ? _finalScreenCustom->DiamondResult() : 0;
    if (auto* label = _textButton.Get()) {
        label->SetText("+" + std::to_string(packages::screens::SaturatingMultiply(multiplier, reward)));
        label->SetFont(_font);
    }
    if (auto* label = _noThanksButton.Get()) {
        label->SetText("+" + std::to_string(reward));
        label->SetFont(_font);
    }
}

}  // namespace game::ui
