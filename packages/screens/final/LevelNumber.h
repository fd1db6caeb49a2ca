#pragma once
// A level label: its authored text followed by the current level ("Level" reads "Level 7").
#include "engine/core/Ref.h"
#include "packages/screens/BaseScreenController.h"

namespace engine::ui {
class Text;
}

namespace packages::screens {

class LevelNumber final : public BaseScreenController {
public:
    void Start() override;

private:
    engine::Ref<engine::ui::Text> _levelText;
};

}  // namespace packages::screens
