#pragma once
// A row of stars lit one after another: its direct children, all dark to begin with.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace packages::screens {

class StarProgress final : public engine::Behaviour {
public:
    void Awake() override;

    // Lights the next star while any is dark; counts every call.
    void SetActiveNextStar();
    int StarsCount() const { return static_cast<int>(_stars.size()); }
    int CurrentNumberStar() const { return _currentNumberStar; }

private:
    std::vector<engine::Ref<engine::SceneObject>> _stars;
    int _currentNumberStar = 0;
};

}  // namespace packages::screens
