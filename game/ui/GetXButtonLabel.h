#pragma once
// What the multiplier and no-thanks buttons share: their label (the first text among their children),
// the localized font they copy, the "GET x3" form, and the final screen they belong to.
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Text;
}

namespace game::ui {

class FinalScreenCustom;

// The first text on the object or among its children, inactive ones included; null when it has none.
engine::ui::Text* ButtonLabel(const engine::SceneObject& button);
// Sets the label's content and gives it the localized text's font.
void SetLabel(engine::ui::Text* label, std::string content, const engine::ui::Text& localized);
// "GET" and 3 -> "GET x3".
std::string MultiplierLabel(std::string_view text, int multiplier);
// The final screen two levels up: the button sits under the buttons' holder, the holder under the screen.
FinalScreenCustom* FinalScreenOf(const engine::SceneObject& button);
// The level's reward as the button's final screen holds it; 0 without one.
int RewardOf(const engine::SceneObject& button);

}  // namespace game::ui
