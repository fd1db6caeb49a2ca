#pragma once
// Pieces the living parts of a level are made of: faceted gems, people (hostages and enemies) with a body,
// a head and limbs as separate parts, one-shot sparkle bursts, and simple animator controllers.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/animation/AnimatorController.h"

namespace engine {
class ParticleSystem;
}

namespace game::content {

// A cut gem: a crown of eight facets over a pointed pavilion, one unit across.
std::shared_ptr<const engine::Mesh> GemMesh();

// A person's parts in the order enemies' ragdolls use them: pelvis, thighs, shins, upper arms, chest,
// head, forearms. All are children of `parent`, standing on its origin, facing −z (the camera).
struct FigureColours {
    engine::Color body;
    engine::Color skin;
    engine::Color legs;
};
std::vector<engine::SceneObject*> AddFigure(engine::SceneObject& parent, const FigureColours& colours, float scale = 1);
inline constexpr int FigureParts = 11;
// The children paths of the figure's parts, for clips.
const std::vector<std::string>& FigurePartNames();

// A burst of sparkles that plays when asked.
engine::ParticleSystem& AddBurst(engine::SceneObject& object, engine::Color colour, int count, float speed = 6);

engine::MaterialPtr Lit(const std::string& name, engine::Color colour);

}  // namespace game::content
