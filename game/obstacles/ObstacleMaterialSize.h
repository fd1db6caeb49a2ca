#pragma once
// Stretches an obstacle's texture by one of a few widths, so repeated obstacles do not look stamped.
#include <vector>

#include "engine/core/Component.h"

namespace game::obstacles {

class ObstacleMaterialSize final : public engine::Behaviour {
public:
    void Start() override;

    std::vector<float> _sizes;
    float ChosenSize() const { return _chosen; }

private:
    float _chosen = 0;
};

}  // namespace game::obstacles
