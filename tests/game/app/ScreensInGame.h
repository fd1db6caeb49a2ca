#pragma once
// What a player sees of the screens in the running game: whether a screen is up, and where to press
// one of its elements.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/UI.h"
#include "packages/screens/LunaVexScreensManager.h"

namespace tests {

inline bool Shown(const char* root) {
    const auto* manager = engine::FindObjectOfType<packages::screens::LunaVexScreensManager>();
    const engine::SceneObject* object = manager ? manager->Root(root) : nullptr;
    return object != nullptr && object->ActiveSelf();
}

// The centre of a shown screen element, where a finger presses it.
inline engine::Vec2 CentreOf(const char* root, const char* name) {
    const auto* manager = engine::FindObjectOfType<packages::screens::LunaVexScreensManager>();
    engine::SceneObject* object = manager ? manager->Root(root)->FindDescendant(name) : nullptr;
    EXPECT_TRUE(object != nullptr && object->ActiveInHierarchy()) << name << " is not shown";
    if (object == nullptr) return {};
    const engine::Rect r = object->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace tests
