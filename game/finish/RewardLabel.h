#pragma once
// The 3D text of a finish object: the reward it shows. The render layer has no 3D text yet, so the label
// keeps its text for whoever reads it.
#include <string>

#include "engine/core/Component.h"

namespace game::finish {

class RewardLabel final : public engine::Behaviour {
public:
    std::string text;
};

}  // namespace game::finish
