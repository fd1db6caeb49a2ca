#pragma once
// The localized labels of the final screen's buttons: the multiplier's (0) and the next button's (1)
// words, and the no-thanks words. The buttons copy their content and font.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace game::ui {

class GetXButtonLocalization final : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ui::Text>> localizationGetXButtons;
    engine::Ref<engine::ui::Text> localizationNoThanks;
};

}  // namespace game::ui
