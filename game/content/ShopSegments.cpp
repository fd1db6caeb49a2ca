/*
 * Builds the two shop blocks of a level, one for products and one for cases, from a gate, a
 * carrier pad, a stage with its portal, and decorations. BuildShopSegment puts them together, then
 * adds a trigger at the gate that is handed the carrier, the ride curve and the point on the stage
 * where the ride ends. The shop type picks the colours, the sides of the figure and the fan, and
 * whether cases are stacked. Animations find their targets by child name, so the names in the
 * clips and in the builders must agree.
 */
#include "game/content/ShopSegments.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/animation/AnimatorController.h"
#include "game/content/FinishParts.h"
#include "game/content/LevelMaterials.h"
#include "game/content/SegmentParts.h"
#include "game/shop/NativeShopCharacterAnimation.h"
#include "game/shop/NativeShopFanCycle.h"
#include "game/shop/NativeShopTrigger.h"
#include "game/shop/ShopAnimationEvents.h"

namespace game::content {

namespace {

using engine::Vec3;

// One palette per shop. The portal colour also paints the pad's lights, the spot on the stage and
// the sparks, and the accent paints the figure and the fan's blades.
struct StageColours {
    engine::Color stage, trim, portal, accent;
};

constexpr StageColours kProductsColours{{0.36f, 0.22f, 0.62f, 1}, {0.98f, 0.78f, 0.22f, 1}, {0.35f, 0.9f, 1, 1}, {1, 0.4f, 0.7f, 1}};
constexpr StageColours kCasesColours{{0.2f, 0.42f, 0.7f, 1}, {1, 0.62f, 0.18f, 1}, {1, 0.86f, 0.35f, 1}, {0.4f, 1, 0.55f, 1}};

// The ride's ease: slow off the pad, fast across, gentle onto the stage.
engine::AnimationCurve<float> RideCurve() {
    std::vector<engine::Keyframe<float>> keys;
    for (int i = 0; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10;
        // Smoothstep, which is flat at both ends: 0.1 gives 0.028, 0.5 gives 0.5 and 0.9 gives
        // 0.972. Eleven keys sample it in steps of a tenth.
        keys.push_back({t, t * t * (3 - 2 * t)});
    }
    return engine::AnimationCurve<float>(std::move(keys));
}

// The carrier's animations move only its visual child, never the carrier itself: the blade rides as
// the carrier's child and must stay where the ride puts it.
std::shared_ptr<const engine::AnimatorController> CarrierAnimations() {
    // Built on the first call and shared by the carriers made afterwards, which is why it is
    // handed out as const.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto spin = std::make_shared<engine::AnimationClip>("RotateTransport", true);
        // The last keys match the first, as 360 degrees is the same pose as 0 and the scale is
        // back at 1, so a repeat shows no jump.
        spin->Rotation("Body", {{0, {0, 0, 0}}, {0.5f, {0, 180, 0}}, {1, {0, 360, 0}}});
        spin->Scale("Body", {{0, {1, 1, 1}}, {0.5f, {1.15f, 1, 1.15f}}, {1, {1, 1, 1}}});
        auto away = std::make_shared<engine::AnimationClip>("MoveTransport");
        // One and a half turns in 0.8 seconds while the body sinks and shrinks. The scale ends at
        // 0.01, not zero, so the body's transform can still be inverted.
        away->Rotation("Body", {{0, {0, 0, 0}}, {0.8f, {0, 540, 0}}});
        away->Position("Body", {{0, {0, 0, 0}}, {0.8f, {0, -1.2f, 0}}});
        away->Scale("Body", {{0, {1, 1, 1}}, {0.8f, {0.01f, 0.01f, 0.01f}}});
        auto c = std::make_shared<engine::AnimatorController>();
        auto idle = std::make_shared<engine::AnimationClip>("Idle", true);
        // The clip has no keys to take a length from, so it is given one.
        idle->SetLength(1);
        c->AddTrigger("BeginRotateTransport");
        c->AddTrigger("BeginMoveTransport");
        c->AddState("Idle", idle);
        c->AddState("RotateTransport", spin);
        c->AddState("MoveTransport", away);
        // The triggers are the only way into the two moving states, and no transition names Idle
        // as its target, so the carrier does not come back to it through these.
        c->AddTransition(engine::AnimatorTransition::When("", "RotateTransport", {engine::AnimatorCondition::If("BeginRotateTransport")}));
        c->AddTransition(engine::AnimatorTransition::When("", "MoveTransport", {engine::AnimatorCondition::If("BeginMoveTransport")}));
        return c;
    }();
    return controller;
}

// The portal flares when a product is bought: its ring swells and its glow brightens, then settles.
std::shared_ptr<const engine::AnimatorController> PortalAnimations() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto flare = std::make_shared<engine::AnimationClip>("PortalEffect");
        // The ring peaks at 0.25 seconds and the glow slightly earlier, at 0.2, and both are back
        // at their normal size by 0.9. Depth stays at 1, so the discs widen without getting
        // thicker.
        flare->Scale("Ring", {{0, {1, 1, 1}}, {0.25f, {1.35f, 1.35f, 1}}, {0.9f, {1, 1, 1}}});
        flare->Scale("Glow", {{0, {1, 1, 1}}, {0.2f, {1.5f, 1.5f, 1}}, {0.9f, {1, 1, 1}}});
        return OnTriggers({{"StartPortalEffect", flare}});
    }();
    return controller;
}

// The stage figure's animator only announces that it stands, which starts its bobbing.
std::shared_ptr<const engine::AnimatorController> FigureAnimations() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto wake = std::make_shared<engine::AnimationClip>("Wake");
        // The clip moves nothing and exists for its event at time 0, so it needs a length set by
        // hand.
        wake->SetLength(0.1f);
        wake->Event(0, "OnStart");
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Wake", wake);
        return c;
    }();
    return controller;
}

engine::AnimationCurve<float> BobCurve() {
    std::vector<engine::Keyframe<float>> keys;
    for (int i = 0; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8;
        // Half a cosine wave from 0 up to 1, flat at both ends: 0.25 gives about 0.146 and 0.5
        // gives 0.5. The curve holds the rise alone, with no way back down in it.
        keys.push_back({t, 0.5f - 0.5f * std::cos(t * std::numbers::pi_v<float>)});
    }
    return engine::AnimationCurve<float>(std::move(keys));
}

// The pieces are sized to meet. The posts reach height 18, the arch spans 17.7 to 19.3 and so
// overlaps their tops, and the sign begins at 19.3, right on the arch. Changing one height means
// moving the others.
void Gate(engine::SceneObject& root, const StageColours& colours) {
    const auto trim = PlainMaterial("ShopTrim", colours.trim);
    const auto stage = PlainMaterial("ShopStage", colours.stage);
    engine::SceneObject& gate = root.CreateChild("ShopGate");
    gate.SetLocalPosition({ShopGateX, 0, 0});
    Slab(gate, "PostBack", {0, 9, 7}, {1.2f, 18, 1.2f}, trim, false);
    Slab(gate, "PostFront", {0, 9, -7}, {1.2f, 18, 1.2f}, trim, false);
    Slab(gate, "Arch", {0, 18.5f, 0}, {1.6f, 1.6f, 15.6f}, stage, false);
    Slab(gate, "Sign", {0, 21, 0}, {0.6f, 3.4f, 9}, trim, false);
}

engine::SceneObject& Carrier(engine::SceneObject& root, const StageColours& colours) {
    engine::SceneObject& carrier = root.CreateChild("Transport");
    carrier.SetLocalPosition({ShopGateX + 4, 0, 0});
    // The visible parts hang under this child, whose name the clips use. A part added to the
    // carrier directly would not turn or shrink with the rest.
    engine::SceneObject& body = carrier.CreateChild("Body");
    Shape(body, "Pad", engine::PrimitiveType::Cylinder, {0, 0.3f, 0}, {5, 0.3f, 5}, PlainMaterial("ShopPad", colours.stage));
    Shape(body, "Rim", engine::PrimitiveType::Cylinder, {0, 0.5f, 0}, {5.6f, 0.12f, 5.6f}, PlainMaterial("ShopPadRim", colours.trim));
    for (int i = 0; i < 4; ++i) {
        // A quarter turn per light, on a circle of radius 2.4: light 0 sits at x 2.4, light 1 at z
        // 2.4, and the other two opposite them.
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> * 0.5f;
        Shape(body, "Light" + std::to_string(i), engine::PrimitiveType::Sphere,
              {std::cos(angle) * 2.4f, 0.75f, std::sin(angle) * 2.4f}, {0.5f, 0.5f, 0.5f},
              PlainMaterial("ShopPadLight", colours.portal, false));
    }
    carrier.AddComponent<engine::Animator>(CarrierAnimations());
    return carrier;
}

// Returns the stage so that the caller can add the figure, the fan and the cases in the stage's
// local space.
engine::SceneObject& Stage(engine::SceneObject& root, const StageColours& colours) {
    engine::SceneObject& stage = root.CreateChild("ShopStage");
    stage.SetLocalPosition({ShopStageX, 0, 0});
    Shape(stage, "Dais", engine::PrimitiveType::Cylinder, {0, 0.5f, 2}, {18, 0.5f, 16}, PlainMaterial("ShopStage", colours.stage));
    Shape(stage, "DaisRim", engine::PrimitiveType::Cylinder, {0, 0.15f, 2}, {19.5f, 0.15f, 17.5f}, PlainMaterial("ShopTrim", colours.trim));
    Shape(stage, "Spot", engine::PrimitiveType::Cylinder, {0, 1.02f, 0}, {6, 0.02f, 6}, PlainMaterial("ShopSpot", colours.portal, false));
    // Scaling the colour also scales its alpha, so 0.3 is added back: 1 * 0.7 + 0.3 keeps the
    // darker backdrop opaque.
    Slab(stage, "Backdrop", {0, 14, 12}, {34, 28, 1}, PlainMaterial("ShopBackdrop", colours.stage * 0.7f + engine::Color{0, 0, 0, 0.3f}), false);
    Slab(stage, "BackdropTrim", {0, 28.5f, 11.4f}, {35, 1.2f, 1.4f}, PlainMaterial("ShopTrim", colours.trim), false);
    // BuildShopSegment looks this point up by name for the trigger. It lies just above the spot,
    // at the centre of the stage.
    engine::SceneObject& point = stage.CreateChild("MidStorePoint");
    point.SetLocalPosition({0, 1.05f, 0});

    // The portal stands behind the stage centre, framing the hero on its blade.
    engine::SceneObject& portal = stage.CreateChild("MidPointDefaultStore");
    portal.SetLocalPosition({0, 13, 8});
    engine::SceneObject& ring = portal.CreateChild("Ring");
    // A cylinder stands upright by default, so a quarter turn about x makes its round face look
    // along z. The turn is on the shape and not on "Ring", whose scale the flare animates in x and
    // y.
    Shape(ring, "Outer", engine::PrimitiveType::Cylinder, {}, {20, 0.4f, 20}, PlainMaterial("ShopPortalRing", colours.trim))
        .SetLocalEulerAngles({90, 0, 0});
    engine::SceneObject& glow = portal.CreateChild("Glow");
    // Smaller than the ring, 17 against 20, and 0.3 nearer the front, so it shows as a disc with
    // the ring as its rim.
    Shape(glow, "Inner", engine::PrimitiveType::Cylinder, {0, 0, -0.3f}, {17, 0.2f, 17}, PlainMaterial("ShopPortal", colours.portal, false))
        .SetLocalEulerAngles({90, 0, 0});
    portal.AddComponent<engine::Animator>(PortalAnimations());
    Burst(portal, "PortalSparks", {0, 0, -1}, colours.portal, 40, 10);
    return stage;
}

void Figure(engine::SceneObject& stage, const StageColours& colours, float x) {
    engine::SceneObject& figure = stage.CreateChild("StageFigure");
    figure.SetLocalPosition({x, 1, 4});
    const auto body = PlainMaterial("ShopFigure", colours.accent);
    const auto white = PlainMaterial("ShopFigureEyes", {1, 1, 1, 1});
    const auto dark = PlainMaterial("ShopFigurePupils", {0.1f, 0.1f, 0.15f, 1});
    // The eyes and pupils lie towards negative z, the pupils further out than the eyes, so the
    // figure looks to the front of the stage.
    Shape(figure, "Body", engine::PrimitiveType::Capsule, {0, 3, 0}, {3, 2.4f, 3}, body);
    Shape(figure, "EyeLeft", engine::PrimitiveType::Sphere, {-0.7f, 4.2f, -1.3f}, {0.9f, 0.9f, 0.5f}, white);
    Shape(figure, "EyeRight", engine::PrimitiveType::Sphere, {0.7f, 4.2f, -1.3f}, {0.9f, 0.9f, 0.5f}, white);
    Shape(figure, "PupilLeft", engine::PrimitiveType::Sphere, {-0.7f, 4.2f, -1.6f}, {0.4f, 0.4f, 0.3f}, dark);
    Shape(figure, "PupilRight", engine::PrimitiveType::Sphere, {0.7f, 4.2f, -1.6f}, {0.4f, 0.4f, 0.3f}, dark);
    Shape(figure, "ArmLeft", engine::PrimitiveType::Capsule, {-1.9f, 3.4f, 0}, {0.6f, 1.2f, 0.6f}, body).SetLocalEulerAngles({0, 0, -35});
    Shape(figure, "ArmRight", engine::PrimitiveType::Capsule, {1.9f, 3.4f, 0}, {0.6f, 1.2f, 0.6f}, body).SetLocalEulerAngles({0, 0, 35});
    auto& bob = figure.AddComponent<shop::NativeShopCharacterAnimation>();
    // The curve is set before the animator is added, so it is in place when the wake clip's event
    // starts the bobbing.
    bob._moveAnimationCurve = BobCurve();
    figure.AddComponent<engine::Animator>(FigureAnimations());
}

void Fan(engine::SceneObject& stage, const StageColours& colours, float x) {
    engine::SceneObject& stand = stage.CreateChild("FanStand");
    stand.SetLocalPosition({x, 1, 4});
    const auto trim = PlainMaterial("ShopTrim", colours.trim);
    Shape(stand, "Pole", engine::PrimitiveType::Cylinder, {0, 4, 0}, {0.5f, 4, 0.5f}, trim);
    engine::SceneObject& fan = stand.CreateChild("Fan");
    fan.SetLocalPosition({0, 8.2f, 0});
    Shape(fan, "Hub", engine::PrimitiveType::Sphere, {}, {1, 0.6f, 1}, trim);
    const auto blade = PlainMaterial("ShopFanBlade", colours.accent);
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject& arm = fan.CreateChild("Arm" + std::to_string(i));
        // The arms turn about the upright axis to 0, 120 and 240 degrees. A blade reaches from 0.4
        // to 4 along its arm, so its inner end is hidden in the hub.
        arm.SetLocalEulerAngles({0, static_cast<float>(i) * 120, 0});
        Slab(arm, "Blade", {2.2f, 0, 0}, {3.6f, 0.15f, 1}, blade, false);
    }
    // The cycle goes on the "Fan" child and not on the stand, which leaves the pole out of it.
    fan.AddComponent<shop::NativeShopFanCycle>();
}

// Cases stacked beside the stage of the case shop.
void CaseStack(engine::SceneObject& stage, const StageColours& colours) {
    const auto box = PlainMaterial("ShopCase", {0.62f, 0.36f, 0.16f, 1});
    const auto band = PlainMaterial("ShopTrim", colours.trim);
    // Cases are 3 high and stand on the stage at height 1, so the third one, at height 4 and
    // midway between the first two in x, rests on top of them.
    const Vec3 places[] = {{-13, 1, 7}, {-10, 1, 8}, {-11.5f, 4, 7.5f}, {14, 1, 7}};
    for (std::size_t i = 0; i < std::size(places); ++i) {
        engine::SceneObject& item = stage.CreateChild("Case" + std::to_string(i));
        item.SetLocalPosition(places[i]);
        Slab(item, "Box", {0, 1.5f, 0}, {3, 3, 3}, box, false);
        // Slightly wider than the box, 3.1 against 3, so the band's faces do not coincide with the
        // box's and stay visible.
        Slab(item, "Band", {0, 1.5f, 0}, {3.1f, 0.6f, 3.1f}, band, false);
        Slab(item, "Lock", {0, 1.8f, -1.6f}, {0.7f, 0.9f, 0.2f}, band, false);
    }
}

void BuildShopSegment(engine::SceneObject& root, int shopType) {
    // Registered before any animator is built, so the events that the clips name are known by
    // then.
    shop::RegisterShopAnimationEvents();
    // A type other than 0 gets the case shop's colours and sides, but the stack of cases needs
    // exactly 1.
    const StageColours& colours = shopType == 0 ? kProductsColours : kCasesColours;
    AddSegment(root, ShopSegmentLength);
    Gate(root, colours);
    engine::SceneObject& carrier = Carrier(root, colours);
    engine::SceneObject& stage = Stage(root, colours);
    Figure(stage, colours, shopType == 0 ? -11 : 8);
    Fan(stage, colours, shopType == 0 ? 12 : -13);
    if (shopType == 1) CaseStack(stage, colours);

    // Tall enough that a hero riding the longest blade high over the gate still passes through it.
    engine::SceneObject& triggerObject = root.CreateChild("NativeShopTrigger");
    triggerObject.SetLocalPosition({ShopGateX, 0, 0});
    // Centred at height 40 and 90 tall, it covers heights from -5 to 85. Its depth of 14 fills the
    // space between the posts at 7 and -7.
    Trigger(triggerObject, {0, 40, 0}, {4, 90, 14});
    auto& trigger = triggerObject.AddComponent<shop::NativeShopTrigger>();
    trigger.shopTypeIndex = shopType;
    // Found by the name given in Stage, so a rename has to be made in both places.
    trigger.midStorePoint = stage.FindChild("MidStorePoint");
    trigger.transportPoint = carrier;
    trigger.moveCubeCurve = RideCurve();
    // Uses the same length as the end mark set above, so the wall and the start of the next block
    // stay in step.
    EndWall(root, ShopSegmentLength);
}

}  // namespace

// The template is created once and lives until the program ends, so callers may keep the
// reference. The build function runs anew for each root it is given.
const engine::Template& ProductsShopSegment() {
    static const engine::Template segment{"ShopSegment", [](engine::SceneObject& root) { BuildShopSegment(root, 0); }};
    return segment;
}

// The same block with type 1: the other palette, figure and fan on swapped sides, and the stacked
// cases.
const engine::Template& CasesShopSegment() {
    static const engine::Template segment{"ShopSegmentCases", [](engine::SceneObject& root) { BuildShopSegment(root, 1); }};
    return segment;
}

}  // namespace game::content
