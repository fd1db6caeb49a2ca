/*
 * Finds a mission type's text by using the type id as an index into the scene's list.
 */
#include "packages/screens/missions/DailyL10n.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace packages::screens::missions {

std::string DailyL10n::GetL10NMissionName(int idCurrency) {
    if (idCurrency < 0 || idCurrency >= static_cast<int>(_text.size())) {
        engine::Log::Error(engine::Cat("DailyL10n: no text for mission type ", idCurrency));
        return {};
    }
    // An empty slot within the range gives an empty string without a log.
    const engine::ui::Text* text = _text[static_cast<std::size_t>(idCurrency)].Get();
    return text ? text->GetText() : std::string{};
}

}  // namespace packages::screens::missions
