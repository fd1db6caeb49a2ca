/*
 * Builds the button's label from the given text's words and the component's own multiplier.
 */
#include "game/ui/SimpleGetXButton.h"

#include "engine/ui/Text.h"
#include "game/ui/GetXButtonLabel.h"

namespace game::ui {

void SimpleGetXButton::SetText(const engine::ui::Text& text) {
    SetLabel(ButtonLabel(Object()), MultiplierLabel(text.GetText(), multiplier), text);
}

}  // namespace game::ui
