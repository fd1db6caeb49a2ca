#include "game/l10n/GdprTermsLocalization.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/l10n/LunavexGameL10NFactory.h"
#include "packages/localization/L10NTables.h"

namespace game::l10n {

void GdprTermsLocalization::Start() {
    if (!LunavexGameL10NFactory::IsChinese(LunavexGameL10NFactory::Create())) return;
    if (auto* text = GetComponent<engine::ui::Text>()) text->SetText(packages::localization::EnglishL10N().AcceptTerms());
}

}  // namespace game::l10n
