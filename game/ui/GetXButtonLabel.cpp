/*
 * Lets the button kinds find and fill their label and read the reward of the screen above them;
 * nothing is cached, so each call walks the hierarchy again.
 */
#include "game/ui/GetXButtonLabel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/ui/FinalScreenCustom.h"

namespace game::ui {

engine::ui::Text* ButtonLabel(const engine::SceneObject& button) { return button.GetComponentInChildren<engine::ui::Text>(true); }

void SetLabel(engine::ui::Text* label, std::string content, const engine::ui::Text& localized) {
    // A button without a text is left as it is.
    if (label == nullptr) return;
    label->SetText(std::move(content));
    label->SetFont(localized.Font());
}

std::string MultiplierLabel(std::string_view text, int multiplier) {
    return std::string(text) + " x" + std::to_string(multiplier);
}

FinalScreenCustom* FinalScreenOf(const engine::SceneObject& button) {
    // A missing level or component gives null, which RewardOf turns into 0.
    const engine::SceneObject* holder = button.Parent();
    const engine::SceneObject* screen = holder ? holder->Parent() : nullptr;
    return screen ? screen->GetComponent<FinalScreenCustom>() : nullptr;
}

int RewardOf(const engine::SceneObject& button) {
    const FinalScreenCustom* screen = FinalScreenOf(button);
    return screen ? screen->DiamondResult() : 0;
}

}  // namespace game::ui
