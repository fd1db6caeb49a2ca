// The govers and circle finish: a ball on a tee in the road and, beyond it, a line of goal rings worth
// more the farther they stand. The blade sweeping over the tee strikes the ball off; the camera follows
// it into the ring it comes down in.
#include <array>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/animation/AnimatorController.h"
#include "game/content/FinishParts.h"
#include "game/content/Finales.h"
#include "game/content/SegmentParts.h"
#include "game/finish/CircleFinish.h"
#include "game/finish/GoverBall.h"
#include "game/finish/GoversFinish.h"
#include "game/finish/RewardLabel.h"

namespace game::content {

namespace {

constexpr float kTeeX = 14;
constexpr float kFirstRing = kTeeX + 12;  // the ball rising from the tee passes over the first ring
constexpr float kRingWidth = 12;
constexpr std::array<int, 6> kAwards = {GoversRewards.min, 40, 70, 110, 170, GoversRewards.max};
// The rings start at 26 and six of them at 12 units each end at 98; two more units give a length
// of 100. Adding an award lengthens the road by one ring.
constexpr float kLength = kFirstRing + kRingWidth * kAwards.size() + 2;

std::shared_ptr<const engine::AnimatorController> RingSpin() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>("Spin", true);
        // The path "Hoop" must match the child created in BuildGovers. Each key is a third of a
        // turn on, and the last pose equals the first, so the spin repeats without a jump.
        clip->Rotation("Hoop", {{0, {0, 0, 0}}, {0.4f, {0, 120, 0}}, {0.8f, {0, 240, 0}}, {1.2f, {0, 360, 0}}});
        return Playing(clip);
    }();
    return controller;
}

void BuildGovers(engine::SceneObject& root) {
    AddSegment(root, kLength);
    static const auto ballLook = PlainMaterial("GoverBall", {1, 1, 1});
    static const auto tee = PlainMaterial("GoverTee", {0.9f, 0.6f, 0.2f});
    static const auto hoop = PlainMaterial("GoverHoop", {0.95f, 0.3f, 0.6f});

    engine::SceneObject& goversObject = root.CreateChild("GoversFinish");
    auto& govers = goversObject.AddComponent<finish::GoversFinish>();
    engine::SceneObject& stand = root.CreateChild("CircleStand");
    // Midway along the stretch of rings: (26 + 100) / 2 = 63.
    stand.SetLocalPosition({(kFirstRing + kLength) * 0.5f, 0, 0});
    govers._circleStand = &stand;

    Slab(root, "Tee", {kTeeX, 0.5f, 0}, {0.8f, 1, 0.8f}, tee, false);
    engine::SceneObject& ball = root.CreateChild("Ball");
    // The tee's top is at 1 and the ball's radius is 1.2, so a centre at 2.2 makes the ball just
    // touch it.
    ball.SetLocalPosition({kTeeX, 2.2f, 0});
    ball.SetTag(finish::GoverBall::Tag);
    ball.AddComponent<engine::SphereCollider>(1.2f);
    Shape(ball, "Look", engine::PrimitiveType::Sphere, {0, 0, 0}, {2.4f, 2.4f, 2.4f}, ballLook);
    auto& body = ball.AddComponent<engine::RigidBody>();
    body.SetMass(1);
    body.SetDrag(0.3f);
    // Without movement along z the ball stays in the plane of the rings and cannot leave the road
    // sideways.
    body.SetConstraints(engine::kFreezePositionZ);
    // A kinematic body ignores gravity and forces, so the ball waits on the tee until it is
    // struck.
    body.SetKinematic(true);

    // Whatever sweeps over the tee strikes the ball.
    engine::SceneObject& striker = root.CreateChild("Striker");
    // Spans 12.5 to 15.5 along the road and 0 to 40 in height, so a blade held high still enters
    // it.
    Trigger(striker, {kTeeX, 20, 0}, {3, 40, 12});
    auto& strike = striker.AddComponent<finish::GoverBall>();
    strike._ball = &body;
    // The listener holds a Ref and tests it on each call, so a launch does nothing when the finish
    // object is gone.
    const engine::Ref<finish::GoversFinish> goversRef = &govers;
    strike.launched.AddListener([goversRef](engine::Transform& launchedBall) {
        if (auto* g = goversRef.Get()) g->SetNewCameraCondition(launchedBall);
    });

    for (std::size_t i = 0; i < kAwards.size(); ++i) {
        // Centre of ring i: the first is at 26 + 6 = 32, the last at 92. As the trigger below is a
        // full ring width wide, neighbours meet without a gap, 26 to 38 and then 38 to 50.
        const float x = kFirstRing + kRingWidth * (static_cast<float>(i) + 0.5f);
        engine::SceneObject& ringObject = root.CreateChild("Circle" + std::to_string(i));
        ringObject.SetLocalPosition({x, 0, 0});
        Trigger(ringObject, {0, 2.5f, 0}, {kRingWidth, 5, 12});
        auto& ring = ringObject.AddComponent<finish::CircleFinish>();
        ring._award = kAwards[i];
        ring._goversFinish = &govers;
        ring._finishParticle = &Burst(ringObject, "Burst", {0, 4, -2}, {1, 0.5f, 0.8f, 1}, 50, 12);
        // The animator sits on the ring object while the clip turns only the hoop child, so the
        // trigger and the label stay still.
        ringObject.AddComponent<engine::Animator>(RingSpin());
        engine::SceneObject& hoopObject = ringObject.CreateChild("Hoop");
        hoopObject.SetLocalPosition({0, 4.5f, 0});
        // Twelve beads, 30 degrees apart on a circle of radius 3.8, each tilted by its own angle
        // to follow the curve: bead 3 sits at (0, 3.8), turned by 90 degrees.
        for (int k = 0; k < 12; ++k) {
            const float a = static_cast<float>(k) * 30.0f * 3.14159265f / 180.0f;
            engine::SceneObject& bead = Slab(hoopObject, "Bead", {std::cos(a) * 3.8f, std::sin(a) * 3.8f, 0}, {1.6f, 1.6f, 0.6f}, hoop, false);
            bead.SetLocalEulerAngles({0, 0, static_cast<float>(k) * 30.0f});
        }
        Label(ringObject, {0, 10, 0}, 0.5f).text = std::to_string(kAwards[i]);
    }
    EndWall(root, kLength);
}

}  // namespace

// The template is made once and pairs the piece's name with its builder; the reference stays valid
// for the rest of the run.
const engine::Template& GoversFinale() {
    static const engine::Template piece{"GoversFinish", BuildGovers};
    return piece;
}

}  // namespace game::content
