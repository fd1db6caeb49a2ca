/*
 * Builds the aim strip and the animation that drives its handle. A clip writes the handle's
 * horizontal position, while the strip's button passes a tap on to the aim task. The controller is
 * built on the first call and shared by later bars.
 */
#include "game/content/AimBar.h"

#include <memory>

#include "engine/render/animation/AnimationProperties.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/animation/AnimatorController.h"
#include "engine/ui/UI.h"
#include "game/finish/FinalAimTask.h"

namespace game::content {

namespace {

constexpr const char* kHandleX = "anchoredPosition.x";

std::shared_ptr<const engine::AnimatorController> Swing() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        // The clip addresses the position by this name, so both use the one constant.
        engine::AnimationProperties::RegisterFloat(kHandleX, [](engine::SceneObject& object, float x) {
            if (auto* rect = object.GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition.x = x;
        });
        auto clip = std::make_shared<engine::AnimationClip>(finish::FinalAimTask::SwingClipName, true);
        // The keys are -400 at 0 s, 400 at 0.6 s and -400 at 1.2 s; equal ends let the swing
        // repeat without a jump. "Handle" must match the child's name below.
        clip->Float("Handle", kHandleX,
                    {{0, -AimBarHalfWidth}, {AimSwingSeconds * 0.5f, AimBarHalfWidth}, {AimSwingSeconds, -AimBarHalfWidth}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState(finish::FinalAimTask::SwingClipName, clip);
        c->SetDefaultState(finish::FinalAimTask::SwingClipName);
        return c;
    }();
    return controller;
}

}  // namespace

engine::SceneObject& AimBar() {
    engine::SceneObject& canvasObject = engine::ui::CreateUIObject("AimCanvas");
    canvasObject.AddComponent<engine::ui::Canvas>().sortingOrder = 5;
    engine::SceneObject& bar = engine::ui::CreateUIObject("FinalAimTask", &canvasObject);
    auto& rect = *bar.GetComponent<engine::ui::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0};
    rect.anchoredPosition = {0, AimBarCentreY};
    // 400 * 2 + 80 = 880 wide, so 40 units remain beyond the handle's centre at either end.
    rect.sizeDelta = {AimBarHalfWidth * 2 + 80, 140};
    bar.AddComponent<engine::ui::Image>().color = {0.1f, 0.1f, 0.15f, 0.8f};
    auto& aim = bar.AddComponent<finish::FinalAimTask>();
    // The same constant bounds the clip's keys, keeping the task's range equal to the swing.
    aim._maxXPoint = AimBarHalfWidth;

    engine::SceneObject& centre = engine::ui::CreateUIObject("Centre", &bar);
    auto& centreRect = *centre.GetComponent<engine::ui::RectTransform>();
    centreRect.sizeDelta = {60, 140};
    auto& centreImage = centre.AddComponent<engine::ui::Image>();
    centreImage.color = {0.3f, 0.85f, 0.35f, 1};
    // Neither this mark nor the handle takes taps, so they reach the strip that carries the
    // button.
    centreImage.raycastTarget = false;

    engine::SceneObject& handle = engine::ui::CreateUIObject("Handle", &bar);
    auto& handleRect = *handle.GetComponent<engine::ui::RectTransform>();
    handleRect.sizeDelta = {24, 180};
    auto& handleImage = handle.AddComponent<engine::ui::Image>();
    handleImage.raycastTarget = false;
    aim._handle = &handleRect;

    auto& button = bar.AddComponent<engine::ui::Button>();
    // The listener holds a reference and checks it, so a click after the task is gone does
    // nothing.
    const engine::Ref<finish::FinalAimTask> task = &aim;
    button.onClick.AddListener([task] {
        if (auto* t = task.Get()) t->FinalTap();
    });
    bar.AddComponent<engine::Animator>(Swing());
    // Only the bar is switched off, not its canvas, so activating the returned object is enough to
    // show it.
    bar.SetActive(false);
    return bar;
}

}  // namespace game::content
