#include "game/content/CameraRig.h"

#include "engine/core/World.h"
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/animation/AnimatorController.h"
#include "game/hero/CamMove.h"

namespace game::content {

namespace {

// The head sits back and up from the rig, looking down at the play: close enough that the hero reads on a
// phone, far enough that a blade of 35 still fits above the road, high enough to see the tops of blocks.
constexpr engine::Vec3 kHeadOffset{5, 9, -28};
constexpr engine::Vec3 kHeadTilt{14, 0, 0};
constexpr float kRestingFocalLength = 50;
constexpr float kWidestFocalLength = 38;

// The camera's shake when a blade drives in: a few short jolts of its local position, then still again.
std::shared_ptr<const engine::AnimatorController> CameraShake() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto shake = std::make_shared<engine::AnimationClip>("Drag");
        shake->Position("", {{0, {0, 0, 0}},
                             {0.04f, {0.35f, -0.45f, 0}},
                             {0.08f, {-0.3f, 0.3f, 0}},
                             {0.12f, {0.2f, -0.2f, 0}},
                             {0.18f, {-0.08f, 0.08f, 0}},
                             {0.24f, {0, 0, 0}}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddTrigger("Drag");
        c->AddState("Still", nullptr);
        c->AddState("Drag", shake);
        c->AddTransition(engine::AnimatorTransition::When("", "Drag", {engine::AnimatorCondition::If("Drag")}));
        c->AddTransition(engine::AnimatorTransition::AfterExitTime("Drag", "Still"));
        return c;
    }();
    return controller;
}

}  // namespace

engine::SceneObject& BuildCameraRig(engine::SceneObject& hero) {
    engine::SceneObject& holder = engine::CreateObject("CameraHolder");
    holder.SetPosition({hero.Position().x, hero.Position().y, 0});
    engine::SceneObject& head = holder.CreateChild("CameraHead");
    head.SetLocalPosition(kHeadOffset);
    head.SetLocalEulerAngles(kHeadTilt);
    engine::SceneObject& cameraObject = head.CreateChild("Main Camera");
    cameraObject.SetTag(engine::Camera::kMainCameraTag);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.usePhysicalProperties = true;
    camera.gateFit = engine::GateFit::Horizontal;
    camera.SetFocalLength(kRestingFocalLength);
    camera.backgroundColor = {0.55f, 0.75f, 0.95f, 1};
    camera.farClipPlane = 400;
    cameraObject.AddComponent<engine::Animator>(CameraShake());

    engine::SceneObject& look = holder.CreateChild("LookTarget");
    engine::SceneObject& finishPoint = holder.CreateChild("FinishCameraPoint");
    finishPoint.SetLocalPosition({10, 8, -30});

    auto& move = holder.AddComponent<level::CamMove>();
    move._target = hero;
    // At the finish the camera follows the thrown blade.
    if (engine::SceneObject* blade = engine::Find("Stick")) move._sward = blade;
    move._camera = camera;
    move._lookTargetObject = look;
    move._camHead = head;
    move._finishCameraPoint = finishPoint;
    move._abyssFinishPoint = finishPoint;
    move._abyssFinishPoint2 = finishPoint;
    move._drumFinishPoint = finishPoint;
    move._maxCamView = kRestingFocalLength;
    move._minCamView = kWidestFocalLength;
    return holder;
}

}  // namespace game::content
