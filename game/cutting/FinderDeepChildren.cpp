/*
 * Fixes the template search to CutableObject, giving cubes nearest the root first.
 */
#include "game/cutting/FinderDeepChildren.h"

#include "game/cutting/CutableObject.h"

namespace game::level {

std::vector<CutableObject*> FinderDeepChildren::FindDeepChild(engine::Transform& aParent) {
    return FindDeepChild<CutableObject>(aParent);
}

}  // namespace game::level
