/*
 * Switches the shown blade look and the blade builder's preset from one product number. The static
 * SetScin finds the scene's setter and passes the number on to SetOnScene.
 */
#include "game/hero/ProductScin.h"

#include "engine/core/World.h"
#include "game/hero/BladeBuilder.h"
#include "packages/diagnostics/Utils.h"

namespace game::level {

void ProductScin::ResetScin(int num) {
    for (std::size_t i = 0; i < _scins.size(); ++i) {
        if (engine::SceneObject* look = _scins[i].Get()) look->SetActive(static_cast<int>(i) + 1 == num);
    }
}

void ProductScinSeter::SetScin(int num) {
    auto* setter = engine::FindObjectOfType<ProductScinSeter>();
    if (!setter) packages::diagnostics::Utils::LogAndCrash("ProductScinSeter: no blade skins in the scene");
    setter->SetOnScene(num);
}

void ProductScinSeter::SetOnScene(int num) {
    if (!_productScin) packages::diagnostics::Utils::LogAndCrash("ProductScinSeter: no ProductScin in the scene");
    _productScin->ResetScin(num);
    // The number counts from 1 and the preset from 0: num 3 shows _scins[2] and passes 2.
    if (_bladeBuilder) _bladeBuilder->UpdateScin(num - 1);
}

}  // namespace game::level
