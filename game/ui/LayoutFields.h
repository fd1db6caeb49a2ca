#pragma once
// Reference fields of the game's screen components as layouts give them: a path, or a list of
// paths, each resolved once the layout is built to what `pick` takes from the object found.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "packages/screens/layout/LayoutRegistry.h"
#include "packages/screens/layout/ScreenLayout.h"

namespace game::ui::layoutfields {

inline engine::SceneObject* ItSelf(engine::SceneObject& target) { return &target; }

template <typename Owner, typename Item, typename Pick>
void Refer(engine::SceneObject& object, const engine::Json& fields, const char* key, Owner& owner, engine::Ref<Item> Owner::*field,
           packages::screens::LayoutBuild& build, Pick pick) {
    const std::string path = packages::screens::layout::Text(fields, key);
    if (path.empty()) return;
    const engine::Ref<Owner> ref(&owner);
    build.Reference(object, path, [ref, field, pick](engine::SceneObject* target) {
        if (ref && target) ref.Get()->*field = pick(*target);
    });
}

template <typename Owner, typename Item, typename Pick>
void ReferList(engine::SceneObject& object, const engine::Json& fields, const char* key, Owner& owner,
               std::vector<engine::Ref<Item>> Owner::*list, packages::screens::LayoutBuild& build, Pick pick) {
    const engine::Json& paths = packages::screens::layout::Field(fields, key);
    if (!paths.is_array()) return;
    (owner.*list).resize(paths.size());
    const engine::Ref<Owner> ref(&owner);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string path = paths[i].is_string() ? paths[i].get<std::string>() : std::string();
        build.Reference(object, path, [ref, list, i, pick](engine::SceneObject* target) {
            if (ref && target) (ref.Get()->*list)[i] = pick(*target);
        });
    }
}

}  // namespace game::ui::layoutfields
