#pragma once
// Registers the canvas text collector and the canvas binders with the layout loader.

namespace game::l10n {

void RegisterL10nLayoutTypes();

}  // namespace game::l10n
