// The wheel finish: a great wheel turning over the road, spokes ending in reward platforms; a hero under
// it is pulled in and rides the first spoke it touches.
#include <array>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/animation/AnimatorController.h"
#include "game/content/FinishParts.h"
#include "game/content/Finales.h"
#include "game/content/SegmentParts.h"
#include "game/finish/FinishTrigger.h"
#include "game/finish/PlayerFixPositionMono.h"
#include "game/finish/RewardLabel.h"
#include "game/finish/WheelFinishMono.h"
#include "game/finish/WheelFinishPlatform.h"

namespace game::content {

namespace {

constexpr float kLength = 70;
// With the radius of 22, the lowest platform passes at height 27 - 22 = 5.
constexpr engine::Vec3 kCentre{34, 27, 0};
constexpr float kRadius = 22;
// One reward per spoke in order of angle, 45 degrees apart; the number of entries also sets the
// number of spokes. The first and fourth are the ends of the WheelRewards range.
constexpr std::array<int, 8> kRewards = {WheelRewards.min, 150, 80, WheelRewards.max, 100, 200, 60, 120};

// Built once and shared by every wheel. The clip finds its targets by the names "Hub" and
// "Lights", so BuildWheel must keep those names for its children. The first scale key equals the
// hub's built scale, so the swell to 8 and back to 6.5 starts without a jump.
std::shared_ptr<const engine::AnimatorController> Open() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>("Open");
        clip->Scale("Hub", {{0, {5, 1.5f, 5}}, {0.25f, {8, 2.5f, 8}}, {0.6f, {6.5f, 2, 6.5f}}});
        clip->Active("Lights", {{0, true}});
        return OnTriggers({{"Open", clip}}, false);
    }();
    return controller;
}

void BuildWheel(engine::SceneObject& root) {
    AddSegment(root, kLength);
    static const auto frame = PlainMaterial("WheelFrame", {0.3f, 0.35f, 0.55f});
    static const auto hub = PlainMaterial("WheelHub", {0.95f, 0.8f, 0.25f});
    static const auto light = PlainMaterial("WheelLight", {1, 1, 0.6f}, false);

    // The stand, behind the wheel.
    for (const float x : {-9.0f, 9.0f}) {
        // Each leg is centred 4.5 to the side and 29 long. Tilted by 16 degrees, its top leans in
        // by about 4 to meet near the axle, and its foot spreads to about 8.5.
        engine::SceneObject& leg = Slab(root, "Leg", {kCentre.x + x * 0.5f, kCentre.y * 0.5f, 4}, {1.2f, kCentre.y + 2, 1.2f}, frame, false);
        leg.SetLocalEulerAngles({0, 0, x > 0 ? 16.0f : -16.0f});
    }

    engine::SceneObject& wheel = root.CreateChild("WheelFinish");
    wheel.SetLocalPosition(kCentre);
    // Reaches 3 past the platforms' centres, to 25, so the pull begins before the hero meets a
    // spoke. As a trigger it doesn't block the way.
    auto& pull = wheel.AddComponent<engine::SphereCollider>(kRadius + 3);
    pull.SetTrigger(true);
    wheel.AddComponent<finish::PlayerFixPositionMono>();
    auto& view = wheel.AddComponent<finish::WheelFinishMono>();
    view.animator = &wheel.AddComponent<engine::Animator>(Open());

    engine::SceneObject& disc = Shape(wheel, "Disc", engine::PrimitiveType::Cylinder, {0, 0, 2.5f}, {kRadius * 2, 0.3f, kRadius * 2},
                                      PlainMaterial("WheelDisc", {0.75f, 0.85f, 0.95f}));
    // Lays the cylinder's axis along z, so the flat face looks at the road and the y scale becomes
    // the thickness.
    disc.SetLocalEulerAngles({90, 0, 0});
    engine::SceneObject& hubObject = Shape(wheel, "Hub", engine::PrimitiveType::Cylinder, {0, 0, 1.5f}, {5, 1.5f, 5}, hub);
    hubObject.SetLocalEulerAngles({90, 0, 0});
    engine::SceneObject& lights = wheel.CreateChild("Lights");
    // Dark until the Open clip activates the group.
    lights.SetActive(false);

    for (std::size_t i = 0; i < kRewards.size(); ++i) {
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(kRewards.size());
        engine::SceneObject& spoke = wheel.CreateChild("Spoke" + std::to_string(i));
        // Turning the spoke lets its beam, platform and catcher use the same local positions, with
        // +y pointing outward from the hub.
        spoke.SetLocalEulerAngles({0, 0, angle});
        Slab(spoke, "Beam", {0, kRadius * 0.5f, 1}, {0.8f, kRadius, 0.8f}, frame, false);
        engine::SceneObject& platformObject = spoke.CreateChild("Platform" + std::to_string(i));
        platformObject.SetLocalPosition({0, kRadius, 0});
        auto& platform = platformObject.AddComponent<finish::WheelFinishPlatform>();
        platform.reward = kRewards[i];
        Slab(platformObject, "Block", {0, 0, 0}, {7, 1.6f, 6}, FinishMaterial(static_cast<int>(i)), false);
        Label(platformObject, {0, 0, -3.3f}, 0.45f);
        // The whole spoke catches the hero, so a hero pulled close to the centre is still swept up.
        engine::SceneObject& catcher = platformObject.CreateChild("Trigger");
        // In wheel terms the box runs from 3 to 24 out from the centre: its middle lies 8.5 inside
        // the platform's and it is 21 long.
        Trigger(catcher, {0, -(kRadius - 3) * 0.5f + 1, 0}, {5, kRadius - 1, 10});
        catcher.AddComponent<finish::FinishTrigger>();
        // The lights hang from their own group, not from a spoke, so the angle is worked out here.
        // The sine is negated to match a positive turn about z: spoke 2, at 90 degrees, gets its
        // light at x = -24, two units past its platform.
        Shape(lights, "Light", engine::PrimitiveType::Sphere,
              {std::sin(angle * 3.14159265f / 180) * -(kRadius + 2), std::cos(angle * 3.14159265f / 180) * (kRadius + 2), 0},
              {1.2f, 1.2f, 1.2f}, light);
    }
    EndWall(root, kLength);
}

}  // namespace

const engine::Template& WheelFinale() {
    static const engine::Template piece{"WheelFinish", BuildWheel};
    return piece;
}

}  // namespace game::content
