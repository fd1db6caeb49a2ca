#pragma once
// On a canvas object: the canvas's plain and rich texts in depth-first order, collected once when the
// canvas is laid out, so its binder can address them by position. At start, under the table whose
// font rule is "Default" (Chinese), every plain text takes the platform's default font chain.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Text;
}

namespace game::l10n {

class SimpleLocalization final : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ui::Text>> allTextComponents;
    std::vector<engine::Ref<engine::ui::Text>> allRichTextComponents;

    // Appends the texts of canvas's descendants (the canvas itself is not examined): each child in
    // order, then its own children, before the next child.
    void GetAllChildrens(const engine::SceneObject& canvas);

    void Start() override;

private:
    void SetDefaultFont();
};

}  // namespace game::l10n
