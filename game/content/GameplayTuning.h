#pragma once
// The physics numbers of play. The hero control's torques are in the millions, so the blade is heavy:
// with these masses a blade of 20 starts slowly, sweeps through a block in about a second while cuts
// brake it, and can still drive its far end into the ground below the start block.
#include "engine/core/Math.h"
#include "game/hero/CollisionLayers.h"

namespace game::content::tuning {

inline constexpr float MaxBladeLength = 60.0f;  // Control.maxLong
inline constexpr float BladeMass = 5000.0f;
// One inertia for every length: a short blade would otherwise be flung round by the same torques.
inline constexpr float BladeInertia = 1000000.0f;
inline constexpr float BladeRestingAngularDrag = 0.5f;
inline constexpr float BladeMaxAngularSpeed = 7.0f;  // radians per second
// A spin pushes the blade up and forward by this much per unit of force: on this heavy blade a throw at
// the finish with force 100 leaves at 50 units per second, so the aim decides how far it flies; an air
// tap (force 10) is a small hop.
inline constexpr float SpinTorquePerForce = -1000000.0f;
inline constexpr float SpinPushPerForce = 125000.0f;
inline constexpr float AnchorMass = 1.0f;
inline constexpr float HeroMass = 1.0f;
inline constexpr float HeroRadius = 0.5f;
inline constexpr float HeroHeight = 2.0f;
// The hero's origin sits just above its feet, so floor rays start outside the floor it stands on.
inline constexpr float HeroFeetBelowOrigin = 0.1f;
inline constexpr float ShaftRadius = 0.25f;  // before the shaft's (0.8, length, 0.2) scale
// The shaft's collider stops short of the foot by this share of the length, so a blade turning on its
// hinge does not dig its rounded foot into the floor it grew from (which would hold it upright).
inline constexpr float ShaftFootGap = 0.03f;
inline constexpr engine::Vec3 DriveInColliderSize{0.8f, 1.0f, 0.3f};
// Ground surfaces carry a trigger skin this thick on top: blades and the hero enter it on landing. Thick
// enough that a blade driving in stops with its far end, and the hero on it, still above the floor.
inline constexpr float GroundSkin = 1.2f;

// Layers: the blade, left-behind blades, the hero, cut pieces.
inline constexpr int BladeLayer = level::layers::Blade;
inline constexpr int GarbageLayer = level::layers::Garbage;
inline constexpr int HeroLayer = level::layers::Hero;
inline constexpr int CutPieceLayer = level::layers::CutPiece;

}  // namespace game::content::tuning
