/*
 * Loads a product's preview template by name, answering null for an empty name without a lookup.
 */
#include "packages/screens/shop/Product.h"

#include "engine/assets/Resources.h"

namespace packages::screens {

const engine::Template* Product::Object3D() const {
    if (_3dObject.empty()) return nullptr;
    return engine::Resources::Load(ModelFolder, _3dObject);
}

}  // namespace packages::screens
