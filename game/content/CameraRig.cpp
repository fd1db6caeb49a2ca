#include "game/content/CameraRig.h"

#include "packages/character-shop/CustomGameState.h"

#include "engine/core/World.h"
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/animation/AnimatorController.h"
#include "game/hero/CamMove.h"

namespace game::content {

namespace {

// The head sits back and up from the rig, looking down at the play: close enough that the hero reads on a
// phone, far enough that the hero on a blade of 50 stays in view (the rig follows halfway between the
// floor and the hero, so the top of the view is 29 above the halfway point), high enough to see the tops
// of blocks.
constexpr engine::Vec3 kHeadOffset{5, 15, -36};
constexpr engine::Vec3 kHeadTilt{11, 0, 0};
constexpr engine::Vec3 kFinishPoint{-18, 40, -30};
constexpr float kRestingFocalLength = 50;
constexpr float kWidestFocalLength = 38;
// The shop views, relative to the camera's place on its head: on the way in it draws nearer, and over
// the stage it sinks so the stage and the hero on the blade stand above the shop's offers.
constexpr engine::Vec3 kShopEnterView{0, 2, -6};
constexpr engine::Vec3 kShopEnterTilt{4, 0, 0};
constexpr engine::Vec3 kShopStageView{-5, 0, -15};
constexpr engine::Vec3 kShopStageTilt{22, 0, 0};

// The camera's animations: a shake when a blade drives in (a few short jolts of its local position, then
// still again), and the two views of the shop stage, which it keeps once it has taken them.
std::shared_ptr<const engine::AnimatorController> CameraAnimations() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto shake = std::make_shared<engine::AnimationClip>("Drag");
        shake->Position("", {{0, {0, 0, 0}},
                             {0.04f, {0.35f, -0.45f, 0}},
                             {0.08f, {-0.3f, 0.3f, 0}},
                             {0.12f, {0.2f, -0.2f, 0}},
                             {0.18f, {-0.08f, 0.08f, 0}},
                             {0.24f, {0, 0, 0}}});
        // Still holds the camera where it sits on its head, so a shake always ends there.
        auto still = std::make_shared<engine::AnimationClip>("Still");
        still->Position("", {{0, {0, 0, 0}}});
        auto enter = std::make_shared<engine::AnimationClip>("ShopEnter");
        enter->Position("", {{0, {0, 0, 0}}, {1.2f, kShopEnterView}});
        enter->Rotation("", {{0, {0, 0, 0}}, {1.2f, kShopEnterTilt}});
        auto exit = std::make_shared<engine::AnimationClip>("ShopExit");
        exit->Position("", {{0, kShopEnterView}, {1.5f, kShopStageView}});
        exit->Rotation("", {{0, kShopEnterTilt}, {1.5f, kShopStageTilt}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddTrigger("Drag");
        c->AddTrigger("ShopEnter");
        c->AddTrigger("ShopExit");
        c->AddState("Still", still);
        c->AddState("Drag", shake);
        c->AddState("ShopEnter", enter);
        c->AddState("ShopExit", exit);
        c->AddTransition(engine::AnimatorTransition::When("Still", "Drag", {engine::AnimatorCondition::If("Drag")}));
        c->AddTransition(engine::AnimatorTransition::AfterExitTime("Drag", "Still"));
        c->AddTransition(engine::AnimatorTransition::When("", "ShopEnter", {engine::AnimatorCondition::If("ShopEnter")}));
        c->AddTransition(engine::AnimatorTransition::When("ShopEnter", "ShopExit", {engine::AnimatorCondition::If("ShopExit")}));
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
    // The shop's previews are drawn by their own cameras only.
    camera.cullingMask = ~(1u << packages::character_shop::CustomGameState::InterfaceLayer);
    cameraObject.AddComponent<engine::Animator>(CameraAnimations());

    engine::SceneObject& look = holder.CreateChild("LookTarget");
    engine::SceneObject& finishPoint = holder.CreateChild("FinishCameraPoint");
    // Finishes turn the camera to look down and ahead over the finish: from up here, behind and before
    // the blade's foot, it sees the hero high on the blade and the rows the blade falls on.
    finishPoint.SetLocalPosition(kFinishPoint);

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
