/*
 * Shows the localized words unchanged, since this kind has no multiplier to append.
 */
#include "game/ui/GetXNextOption.h"

#include "engine/ui/Text.h"
#include "game/ui/GetXButtonLabel.h"

namespace game::ui {

void GetXNextOption::SetText(const engine::ui::Text& text) { SetLabel(ButtonLabel(Object()), text.GetText(), text); }

}  // namespace game::ui
