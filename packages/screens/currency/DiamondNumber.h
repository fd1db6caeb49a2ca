#pragma once
// A plain label of the stored currency, set when it starts.
#include "engine/core/Ref.h"
#include "packages/screens/BaseScreenController.h"

namespace engine::ui {
class Text;
}

namespace packages::screens {

class DiamondNumber final : public BaseScreenController {
public:
    void Start() override;

private:
    engine::Ref<engine::ui::Text> _diamondText;
};

}  // namespace packages::screens
