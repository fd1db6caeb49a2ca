#pragma once
// Next to the mission icon of the final screen: shows the current sprint's first picture there.
#include "engine/core/Component.h"

namespace game::ui {

class ChangerMissionIcon final : public engine::Behaviour {
public:
    static constexpr const char* SprintsProgressName = "SprintsProgress";

    void Start() override;
};

}  // namespace game::ui
