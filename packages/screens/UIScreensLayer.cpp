/*
 * Checks at start that the object is on the named layer, and can move a whole tree there on
 * request. Start only logs a wrong layer and changes nothing; SetLayer makes the change. Both give
 * up first if the project has no layer of that name.
 */
#include "packages/screens/UIScreensLayer.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/LayerMask.h"
#include "packages/screens/ChildObjectsFinder.h"

namespace packages::screens {

bool UIScreensLayer::LayerExists() const {
    // A negative index means the name is unknown.
    if (engine::LayerMask::NameToLayer(LayerName) >= 0) return true;
    engine::Log::Error(engine::Cat("Layer ", LayerName,
                                   " must be assigned in Layer Manager. Or change the name of the layer in this script and "
                                   "run the method SetLayer again"));
    return false;
}

void UIScreensLayer::Start() {
    if (!LayerExists()) return;
    // Only this object is compared; children left on another layer are not reported.
    if (Object().Layer() != engine::LayerMask::NameToLayer(LayerName)) {
        engine::Log::Error(engine::Cat("This object must be on the ", LayerName,
                                       " layer. Run the editor of the SetLayer method in this script"));
    }
}

void UIScreensLayer::SetLayer() {
    if (!LayerExists()) return;
    const int layer = engine::LayerMask::NameToLayer(LayerName);
    for (engine::SceneObject* object : ChildObjectsFinder::FindDeepChildren(Object())) object->SetLayer(layer);
}

}  // namespace packages::screens
