/*
 * A palette of materials built once and a helper that hangs a named, coloured shape under a
 * parent, from which the obstacle builders put together their looks.
 */
#include "game/content/ObstacleLooks.h"

#include "game/content/LevelFigures.h"

namespace game::content {

const ObstaclePalette& ObstacleColours() {
    // Built on the first call and kept for the rest of the run, so callers share the same material
    // pointers.
    static const ObstaclePalette palette{
        .metal = Lit("ObstacleMetal", {0.45f, 0.47f, 0.52f, 1}),
        .dark = Lit("ObstacleDark", {0.18f, 0.18f, 0.22f, 1}),
        .wood = Lit("ObstacleWood", {0.62f, 0.42f, 0.25f, 1}),
        .red = Lit("ObstacleRed", {0.85f, 0.18f, 0.15f, 1}),
        .yellow = Lit("ObstacleYellow", {0.95f, 0.8f, 0.2f, 1}),
        .rope = Lit("ObstacleRope", {0.75f, 0.65f, 0.45f, 1}),
        .cageBar = Lit("CageBar", {0.3f, 0.3f, 0.34f, 1}),
    };
    return palette;
}

// Position and size are local to the parent. The returned piece lets the caller add a rotation
// afterwards.
engine::SceneObject& Visual(engine::SceneObject& parent, const char* name, engine::PrimitiveType shape, engine::Vec3 at,
                            engine::Vec3 size, const engine::MaterialPtr& material) {
    engine::SceneObject& piece = parent.CreateChild(name);
    piece.SetLocalPosition(at);
    piece.SetLocalScale(size);
    piece.AddComponent<engine::MeshRenderer>(shape, material);
    return piece;
}

}  // namespace game::content
