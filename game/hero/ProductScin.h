#pragma once
// The blade skins of the level: one look object per blade product, exactly the chosen one shown; the
// blade skin receiver switches them and the blade preset together.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game::level {

class BladeBuilder;

class ProductScin final : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> _scins;

    // Shows element i exactly when i + 1 = num, hides the others.
    void ResetScin(int num);
};

class ProductScinSeter final : public engine::Behaviour {
public:
    engine::Ref<ProductScin> _productScin;
    // The hero's own blade; left-behind copies carry builders too.
    engine::Ref<BladeBuilder> _bladeBuilder;

    // The receiver of the blade products' events (num counts from 1): finds the scene's setter.
    static void SetScin(int num);
    void SetOnScene(int num);
};

}  // namespace game::level
