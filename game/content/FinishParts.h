#pragma once
// Pieces the finish templates are made of: slabs, triggers, the finish zone, the end wall, reward labels,
// particle bursts and the two finish colours.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Mesh.h"
#include "engine/render/Material.h"

namespace engine {
class AnimationClip;
class AnimatorController;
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
// Stops a throw that flies past the end; it reaches down to `bottom`.
void EndWall(engine::SceneObject& root, float x, float bottom = 0);
// A 3D label facing the camera at the local position.
finish::RewardLabel& Label(engine::SceneObject& parent, engine::Vec3 local, float pixel = 0.6f);
// A one-shot burst of sparks (not playing until told).
engine::ParticleSystem& Burst(engine::SceneObject& parent, const std::string& name, engine::Vec3 local,
                              engine::Color colour, int count = 30, float speed = 8);
// A continuous stream (flame, smoke), not playing until told.
engine::ParticleSystem& Stream(engine::SceneObject& parent, const std::string& name, engine::Vec3 local,
                               engine::Color colour, float rate, float speed);
// An animator controller that idles until a trigger plays its clip, then idles again (or stays at the
// clip's end). Each entry pairs a trigger name with the clip it plays.
using TriggeredClips = std::vector<std::pair<std::string, std::shared_ptr<const engine::AnimationClip>>>;
std::shared_ptr<const engine::AnimatorController> OnTriggers(const TriggeredClips& clips, bool backToIdle = true);
// An animator controller with one state that plays `clip` from the start.
std::shared_ptr<const engine::AnimatorController> Playing(std::shared_ptr<const engine::AnimationClip> clip);
// A diamond that flies out of a box or chest: a small cube on the loose-diamond layer, with a body when
// the finish does not add one itself.
engine::Template FlyingDiamond(bool withBody);

}  // namespace game::content
