#include "game/ui/VipScreenTextPrize.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace game::ui {

void VipScreenTextPrize::OnEnable() {
    auto* text = GetComponent<engine::ui::Text>();
    if (text == nullptr) return;
    // Shown again with what this wrote last time: the prefix is already there.
    if (_hasWritten && text->GetText() == _written) return;
    _currentText = text->GetText();
    _written = std::string(CountMaxCrystals) + " " + _currentText;
    _hasWritten = true;
    text->SetText(_written);
}

}  // namespace game::ui
