/*
 * Appends a space and the wrapper's current level to the text as it stands, once at start. Without
 * a wrapper it appends 1, and without a text it logs an error.
 */
#include "packages/screens/final/LevelNumber.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace packages::screens {

void LevelNumber::Start() {
    _levelText = GetComponent<engine::ui::Text>();
    auto* text = _levelText.Get();
    if (text == nullptr) {
        engine::Log::Error(engine::Cat("LevelNumber: ", Object().Name(), " has no text"));
        return;
    }
    IBaseGameWrapper* wrapper = BaseWrapper();
    text->SetText(text->GetText() + " " + std::to_string(wrapper ? wrapper->GetСurrentLevel() : 1));
}

}  // namespace packages::screens
