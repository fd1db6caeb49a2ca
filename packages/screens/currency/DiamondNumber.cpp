/*
 * Writes the wrapper's currency amount into the text beside it once, at start; without a text or a
 * wrapper nothing is written.
 */
#include "packages/screens/currency/DiamondNumber.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace packages::screens {

void DiamondNumber::Start() {
    _diamondText = GetComponent<engine::ui::Text>();
    IBaseGameWrapper* wrapper = BaseWrapper();
    if (auto* text = _diamondText.Get(); text && wrapper) text->SetText(std::to_string(wrapper->GetCurrencyAmount()));
}

}  // namespace packages::screens
