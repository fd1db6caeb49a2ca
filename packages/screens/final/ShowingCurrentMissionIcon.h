#pragma once
// The current mission's icon on a screen: the picture of the first image under "CurrentMissionIkon".
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace packages::screens {

class ShowingCurrentMissionIcon final : public engine::Behaviour {
public:
    static constexpr const char* IconName = "CurrentMissionIkon";

    void SetImage(const engine::ui::Sprite& image);
};

}  // namespace packages::screens
