#pragma once
// What the interactive obstacle templates are dressed in: their shared colours and shapes without
// colliders.
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game::content {

struct ObstaclePalette {
    engine::MaterialPtr metal;
    engine::MaterialPtr dark;
    engine::MaterialPtr wood;
    engine::MaterialPtr red;
    engine::MaterialPtr yellow;
    engine::MaterialPtr rope;
    engine::MaterialPtr cageBar;
};
const ObstaclePalette& ObstacleColours();

// A shape to look at, without a collider.
engine::SceneObject& Visual(engine::SceneObject& parent, const char* name, engine::PrimitiveType shape, engine::Vec3 at,
                            engine::Vec3 size, const engine::MaterialPtr& material);

}  // namespace game::content
