#include "game/l10n/GdprTermsLocalization.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/l10n/LunavexGameL10NFactory.h"

namespace game::l10n {

void GdprTermsLocalization::Start() {
    if (!LunavexGameL10NFactory::IsChinese(LunavexGameL10NFactory::Create())) return;
    Blank();
    // The canvas binder may start after this label and write its text; blank it once more then.
    StartRoutine(BlankAfterFrame());
}

void GdprTermsLocalization::Blank() {
    if (auto* text = GetComponent<engine::ui::Text>()) text->SetText("");
}

engine::Routine GdprTermsLocalization::BlankAfterFrame() {
    co_await engine::NextFrame();
    Blank();
}

}  // namespace game::l10n
