#pragma once
// Fades a subtree and controls whether it takes pointer events and whether its controls react.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    // False lets pointer events pass through the subtree to whatever lies below.
    bool blocksRaycasts = true;
    // Groups above this one stop affecting the subtree.
    bool ignoreParentGroups = false;
};

// Combined effect of the enabled groups on an object and its ancestors.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const SceneObject& object);

}  // namespace engine::ui
