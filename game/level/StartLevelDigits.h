#pragma once
// Writes the current level number in 3D digit blocks at the start of the level.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "packages/screens/BaseScreenController.h"

namespace packages::screens {
class IBaseGameWrapper;
}

namespace game::level {

inline constexpr const char* DigitsSegmentsFolder = "DigitsSegments";

class StartLevelDigits final : public packages::screens::BaseScreenController {
public:
    static constexpr float DigitSpacing = 1;

    void Awake() override;
    void Start() override;

    engine::Vec3 _endPos{};
    engine::Ref<engine::SceneObject> _parent;

private:
    std::vector<engine::Template> _block_1;
    engine::Ref<packages::screens::IBaseGameWrapper> _wrapper;
};

}  // namespace game::level
