/*
 * Combines the enabled groups from an object up to its root: alphas multiply, so 0.5 inside 0.5
 * gives 0.25, and one false flag wins.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

GroupState GroupStateOf(const SceneObject& object) {
    GroupState state;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        const auto* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        state.alpha *= group->alpha;
        state.interactable = state.interactable && group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        // Checked after the group's own values are applied, so it still counts itself.
        if (group->ignoreParentGroups) break;
    }
    return state;
}

}  // namespace engine::ui
