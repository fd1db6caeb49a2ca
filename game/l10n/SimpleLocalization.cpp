/*
 * Gathers a canvas's texts into a plain and a rich list, then at start may change the font of the
 * plain ones.
 */
#include "game/l10n/SimpleLocalization.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "packages/localization/LunavexL10NFactory.h"

namespace game::l10n {

void SimpleLocalization::GetAllChildrens(const engine::SceneObject& canvas) {
    for (int i = 0; i < canvas.ChildCount(); ++i) {
        const engine::SceneObject& child = canvas.Child(i);
        if (auto* text = child.GetComponent<engine::ui::Text>()) {
            (text->RichText() ? allRichTextComponents : allTextComponents).emplace_back(text);
        }
        // Going down before the next sibling fixes the positions: A with child A1, followed by B,
        // is collected as A, A1, B. Another order would send bound texts to the wrong labels.
        if (child.ChildCount() > 0) GetAllChildrens(child);
    }
}

void SimpleLocalization::Start() {
    if (packages::localization::LunavexL10NFactory::Create().Fonts() == "Default") SetDefaultFont();
}

void SimpleLocalization::SetDefaultFont() {
    for (const auto& text : allTextComponents) {
        // An empty reference is passed over and keeps its place, so later positions do not shift.
        if (text) text->SetFont(engine::ui::TextFont::PlatformDefault);
    }
}

}  // namespace game::l10n
