#pragma once
// Pieces the finish templates are made of: slabs, triggers, the finish zone, the end wall, reward labels,
// particle bursts and the two finish colours.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Mesh.h"
#include "engine/render/Material.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
}  // namespace engine
namespace game::finish {
class FinishStart;
class RewardLabel;
}  // namespace game::finish

namespace game::content {

inline constexpr float FinishPointX = 6;

// The two alternating colours of finish blocks.
engine::MaterialPtr FinishMaterial(int i);
engine::MaterialPtr PlainMaterial(const std::string& name, engine::Color colour, bool lit = true);
// A box drawn at `centre` with `size`, solid when asked.
engine::SceneObject& Slab(engine::SceneObject& parent, const std::string& name, engine::Vec3 centre, engine::Vec3 size,
                          const engine::MaterialPtr& material, bool solid);
engine::SceneObject& Shape(engine::SceneObject& parent, const std::string& name, engine::PrimitiveType type,
                           engine::Vec3 centre, engine::Vec3 size, const engine::MaterialPtr& material);
engine::BoxCollider& Trigger(engine::SceneObject& object, engine::Vec3 centre, engine::Vec3 size);
// The zone that takes the hero over, spanning the finish so every arrival enters it.
finish::FinishStart& FinishZone(engine::SceneObject& root, float length);
void EndWall(engine::SceneObject& root, float x);
// A 3D label facing the camera at the local position.
finish::RewardLabel& Label(engine::SceneObject& parent, engine::Vec3 local, float pixel = 0.6f);
// A one-shot burst of sparks (not playing until told).
engine::ParticleSystem& Burst(engine::SceneObject& parent, const std::string& name, engine::Vec3 local,
                              engine::Color colour, int count = 30, float speed = 8);
// A continuous stream (flame, smoke), not playing until told.
engine::ParticleSystem& Stream(engine::SceneObject& parent, const std::string& name, engine::Vec3 local,
                               engine::Color colour, float rate, float speed);
// A diamond that flies out of a box or chest: a small cube on the loose-diamond layer, with a body when
// the finish does not add one itself.
engine::Template FlyingDiamond(bool withBody);

}  // namespace game::content
