/*
 * Assembles the hero and its blade out of engine objects and wires them to each other.
 * BuildHeroRig first calls BuildBladeRig, which makes the blade root with its children, the
 * anchor, the drive-in particles and the skin switcher, and returns plain pointers to the main
 * parts. It then builds the hero, hands those pointers to its Control, and last points the blade's
 * Stick back at that Control. Hero and blade are both held in the plane of x and y, and their
 * masses and sizes come from the tuning constants.
 */
#include "game/content/HeroRig.h"

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/BladePresets.h"
#include "game/content/GameplayTuning.h"
#include "game/content/HeroFigure.h"
#include "game/hero/BladeBuilder.h"
#include "game/hero/Control.h"
#include "game/hero/ProductScin.h"
#include "game/hero/ReturnParticle.h"
#include "game/hero/ReturningPlayerToGameMono.h"
#include "game/hero/Stick.h"

namespace game::content {

namespace {

// One flag picks between two modes. A looping system starts by itself and gives off 12 sparkles a
// second; a one-shot stays still until something plays it, then throws 24 at once.
engine::SceneObject& Sparkles(engine::SceneObject& object, engine::Color colour, bool loop) {
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.loop = loop;
    particles.playOnAwake = loop;
    particles.duration = 1;
    particles.startLifetime = 0.6f;
    particles.startSpeed = 3;
    particles.startSize = 0.25f;
    particles.startColor = colour;
    particles.rateOverTime = loop ? 12.0f : 0.0f;
    if (!loop) particles.bursts.push_back({0, 24});
    particles.material = engine::MakeMaterial("Sparkle", engine::ShaderKind::Unlit, colour);
    return object;
}

}  // namespace

// The Stick component leaves here with its Hero unset. BuildHeroRig fills it in, so a blade rig
// built alone has no link to a hero.
BladeRig BuildBladeRig() {
    BladeRig rig;
    engine::SceneObject& stick = engine::CreateObject("Stick");
    stick.SetLayer(tuning::BladeLayer);
    stick.SetTag("Player");  // the hero's floor rays never take its own blade for a floor
    stick.SetPosition({10, level::Control::ParkedBladeY, 10});
    auto& body = stick.AddComponent<engine::RigidBody>();
    body.SetMass(tuning::BladeMass);
    body.SetInertiaTensor({tuning::BladeInertia, tuning::BladeInertia, tuning::BladeInertia});
    body.SetAngularDrag(tuning::BladeRestingAngularDrag);
    body.SetMaxAngularVelocity(tuning::BladeMaxAngularSpeed);
    // The blade starts kinematic at its parked height, so neither gravity nor contacts move it
    // until its body is released.
    body.SetKinematic(true);
    // With depth and two turns frozen, the blade can only turn about z and stays in the hero's
    // plane.
    body.SetConstraints(engine::kFreezePositionZ | engine::kFreezeRotationX | engine::kFreezeRotationY);
    stick.AddComponent<engine::BoxCollider>(tuning::DriveInColliderSize);

    engine::SceneObject& growing = stick.CreateChild("GrowingStick");
    engine::SceneObject& mid = stick.CreateChild("mid");
    mid.SetTag("Player");  // the shaft is what cuts cubes
    mid.SetLayer(tuning::BladeLayer);
    // The y scale of 0 means no length yet. The collider and the looks sit on or under this
    // object, so they all grow with its y scale.
    mid.SetLocalScale({0.8f, 0, 0.2f});
    // Height and centre together shorten only the foot. With a gap of 0.1 the capsule is 0.9 high
    // around 0.05, so it runs from -0.4 to 0.5: the tip stays at the end of the unit shaft and the
    // foot is lifted by the gap.
    auto& shaft = mid.AddComponent<engine::CapsuleCollider>(tuning::ShaftRadius, 1.0f - tuning::ShaftFootGap);
    shaft.SetCenter({0, tuning::ShaftFootGap * 0.5f, 0});
    // The shaft's own look spans exactly the blade's length, so the hero always stands on it; the skin's
    // pieces, placed by the blade builder in steps, dress it. One look per blade skin, the saved one shown.
    std::vector<engine::Ref<engine::SceneObject>> shaftLooks;
    const int saved = engine::Preferences::GetInt(level::BladeBuilder::BladeSetKey, 0);
    for (int i = 0; i < static_cast<int>(BladePresets().size()); ++i) {
        engine::SceneObject& look = mid.CreateChild("ShaftMesh_" + std::to_string(i + 1));
        look.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, BladePresets()[static_cast<std::size_t>(i)].shaft);
        // A saved number outside the presets falls back to look 0, so one look is shown whatever
        // was stored: with five presets, both -1 and 5 show the first.
        look.SetActive(i == (saved >= 0 && saved < static_cast<int>(BladePresets().size()) ? saved : 0));
        shaftLooks.emplace_back(&look);
    }
    engine::SceneObject& end = stick.CreateChild("end");
    engine::SceneObject& localTouch = stick.CreateChild("localTouch");

    engine::SceneObject& blade = stick.CreateChild("ScinObject");
    blade.SetLayer(tuning::BladeLayer);
    blade.SetTag("BladeBuilder");  // what a drum takes along when the blade lies in it
    auto& builder = blade.AddComponent<level::BladeBuilder>();
    // Presets go in with the same order as the shaft looks above, so one index means the same skin
    // in the builder and in the switcher.
    for (const BladePreset& preset : BladePresets()) builder.AddPreset(preset.segment, preset.tip, preset.tipHeight);
    builder._bladeTransform = mid;

    engine::SceneObject& driveIn = engine::CreateObject("DriveInParticle");
    Sparkles(driveIn, {1, 0.85f, 0.4f, 1}, false);

    engine::SceneObject& anchor = engine::CreateObject("Anchor");
    anchor.SetLayer(tuning::GarbageLayer);
    auto& anchorBody = anchor.AddComponent<engine::RigidBody>();
    anchorBody.SetMass(tuning::AnchorMass);
    anchorBody.SetKinematic(true);
    anchorBody.SetUseGravity(false);

    auto& stickComponent = stick.AddComponent<level::Stick>();
    stickComponent.mid = mid;
    stickComponent.end = end;
    stickComponent.localTouch = localTouch;
    stickComponent._bladeBuilder = builder;
    stickComponent._DriveInParticle = driveIn.GetComponent<engine::ParticleSystem>();
    stickComponent.spinTorquePerForce = tuning::SpinTorquePerForce;
    stickComponent.spinPushPerForce = tuning::SpinPushPerForce;

    // Apart from the stick, whose copies are left behind in the level.
    engine::SceneObject& skins = engine::CreateObject("BladeSkins");
    auto& scin = skins.AddComponent<level::ProductScin>();
    scin._scins = std::move(shaftLooks);
    auto& setter = skins.AddComponent<level::ProductScinSeter>();
    setter._productScin = scin;
    setter._bladeBuilder = builder;

    // The rig only points at these objects and owns none of them, so it is of use only while they
    // exist.
    rig.stick = &stick;
    rig.growing = &growing;
    rig.mid = &mid;
    rig.end = &end;
    rig.localTouch = &localTouch;
    rig.blade = &blade;
    rig.anchor = &anchor;
    return rig;
}

HeroRig BuildHeroRig(engine::Vec3 feet) {
    HeroRig rig;
    rig.blade = BuildBladeRig();

    engine::SceneObject& hero = engine::CreateObject("Hero");
    hero.SetTag("Player");
    hero.SetLayer(tuning::HeroLayer);
    // The origin lies above the feet by this offset. The capsule centre below takes it off again:
    // with a height of 2 and an offset of 0.8 the centre is at 0.2 and the capsule runs from -0.8,
    // the feet, to 1.2.
    hero.SetPosition(feet + engine::Vec3{0, tuning::HeroFeetBelowOrigin, 0});
    auto& body = hero.AddComponent<engine::RigidBody>();
    body.SetMass(tuning::HeroMass);
    // All rotation is frozen so that contacts cannot tip the hero over.
    body.SetConstraints(engine::kFreezePositionZ | engine::kFreezeRotation);
    auto& capsule = hero.AddComponent<engine::CapsuleCollider>(tuning::HeroRadius, tuning::HeroHeight);
    capsule.SetCenter({0, tuning::HeroHeight * 0.5f - tuning::HeroFeetBelowOrigin, 0});

    BuildHeroFigure(hero, tuning::HeroFeetBelowOrigin);

    hero.AddComponent<level::ReturningPlayerToGameMono>();
    engine::SceneObject& returnFx = hero.CreateChild("ReturnParticle");
    Sparkles(returnFx, {0.5f, 1, 0.6f, 1}, false);
    returnFx.AddComponent<level::ReturnParticle>();

    engine::SceneObject& ready = engine::CreateObject("ParticleCube2");
    Sparkles(ready, {1, 1, 1, 1}, true);

    auto& control = hero.AddComponent<level::Control>();
    control.Anchor = rig.blade.anchor;
    control._growingStick = rig.blade.growing;
    control.MidleStick = rig.blade.mid;
    control.StickParent = rig.blade.stick;
    control.ParticleCube2 = ready;
    control._bladeBuilder = rig.blade.blade->GetComponent<level::BladeBuilder>();
    control.maxLong = tuning::MaxBladeLength;
    // Control already points at the blade, and this closes the loop. It has to come after Control
    // is added, and it relies on BuildBladeRig having put a Stick on the blade root.
    rig.blade.stick->GetComponent<level::Stick>()->Hero = control;

    rig.hero = &hero;
    return rig;
}

}  // namespace game::content
