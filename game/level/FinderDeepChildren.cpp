/*
 * Gives the templated child search a plain overload that looks for CutableObject under a
 * transform.
 */
#include "game/level/FinderDeepChildren.h"

#include "game/level/CutableObject.h"

namespace game::level {

std::vector<CutableObject*> FinderDeepChildren::FindDeepChild(engine::Transform& aParent) {
    return FindDeepChild<CutableObject>(aParent);
}

}  // namespace game::level
