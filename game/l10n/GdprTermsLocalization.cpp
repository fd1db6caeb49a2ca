#include "game/l10n/GdprTermsLocalization.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/l10n/LunavexGameL10NFactory.h"

namespace game::l10n {

// The canvas binder has written the label when its canvas woke; this start comes after it.
void GdprTermsLocalization::Start() {
    if (!LunavexGameL10NFactory::IsChinese(LunavexGameL10NFactory::Create())) return;
    if (auto* text = GetComponent<engine::ui::Text>()) text->SetText("");
}

}  // namespace game::l10n
