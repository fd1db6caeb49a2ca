/*
 * Builds a hidden gauge on its own canvas and returns the panel, not the canvas. An animator
 * swings an arrow object that has no size, and ArrowDots turns that object's angle into a line of
 * squares. A tap goes through the panel's button to the aim component. The panel starts inactive
 * and its animator disabled, so both have to be switched on before the arrow moves.
 */
#include "game/content/FinishAimPanel.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/animation/AnimatorController.h"
#include "engine/ui/UI.h"
#include "game/finish/ThrowingFinishAim.h"

namespace game::content {

namespace {

constexpr const char* kSwing = "ArrowSwing";
constexpr float kPivotY = -170;  // the arrow turns about a point near the panel's bottom edge
constexpr int kArrowDots = 7;
constexpr float kDegToRad = 3.14159265f / 180.0f;

// UI rects do not turn, so the arrow is drawn as a line of squares laid along the angle of its object.
class ArrowDots final : public engine::Behaviour {
public:
    void LateUpdate() override {
        if (!_arrow) return;
        float z = _arrow->LocalEulerAngles().z;
        // A reading of 300 becomes −60, the signed form used by the swing's keys; sine and cosine
        // give the same point either way.
        if (z > 180) z -= 360;
        // A positive z turns the arrow's tip from straight up towards the left, as a 3D arrow would.
        const float a = z * kDegToRad;
        for (std::size_t i = 0; i < _dots.size(); ++i) {
            auto* dot = _dots[i].Get();
            if (dot == nullptr) continue;
            // Counting from i + 1 keeps the first dot off the pivot, at 260 / 7, about 37 units,
            // and puts the last exactly at the arrow's full length.
            const float along = AimArrowLength * static_cast<float>(i + 1) / static_cast<float>(_dots.size());
            dot->anchoredPosition = {-std::sin(a) * along, kPivotY + std::cos(a) * along};
        }
    }

    engine::Ref<engine::Transform> _arrow;
    std::vector<engine::Ref<engine::ui::RectTransform>> _dots;
};

std::shared_ptr<const engine::AnimatorController> Swing() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>(kSwing, true);
        // The path must match the name of the panel's child, since the animator sits on the panel.
        // The last key repeats the first, so the swing starts over without a jump.
        clip->Rotation("Arrow", {{0, {0, 0, -60}}, {AimArrowSwingSeconds * 0.5f, {0, 0, 60}}, {AimArrowSwingSeconds, {0, 0, -60}}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState(kSwing, clip);
        c->SetDefaultState(kSwing);
        return c;
    }();
    return controller;
}

engine::ui::RectTransform& Square(engine::SceneObject& parent, const char* name, engine::Vec2 at, float size,
                                  engine::Color colour) {
    engine::SceneObject& object = engine::ui::CreateUIObject(name, &parent);
    auto& rect = *object.GetComponent<engine::ui::RectTransform>();
    rect.sizeDelta = {size, size};
    rect.anchoredPosition = at;
    auto& image = object.AddComponent<engine::ui::Image>();
    image.color = colour;
    // Squares are only drawn; taps are left to the panel's own image and button.
    image.raycastTarget = false;
    return rect;
}

}  // namespace

engine::SceneObject& FinishAimPanel() {
    engine::SceneObject& canvasObject = engine::ui::CreateUIObject("FinishAimCanvas");
    canvasObject.AddComponent<engine::ui::Canvas>().sortingOrder = 5;
    engine::SceneObject& panel = engine::ui::CreateUIObject(finish::ThrowingFinishAim::ObjectName, &canvasObject);
    auto& rect = *panel.GetComponent<engine::ui::RectTransform>();
    // Anchored to the bottom centre of the canvas. With its centre at 620 and a height of 420 the
    // panel covers 410 to 830, and the arrow's pivot lies 40 units above its lower edge.
    rect.anchorMin = rect.anchorMax = {0.5f, 0};
    rect.anchoredPosition = {0, AimPanelCentreY};
    rect.sizeDelta = {AimPanelHalfWidth * 2, 420};
    panel.AddComponent<engine::ui::Image>().color = {0.1f, 0.1f, 0.15f, 0.75f};

    // The scale: green straight up, red at the ends of the swing.
    for (int i = -6; i <= 6; ++i) {
        const float a = static_cast<float>(i) * 10.0f * kDegToRad;
        // t runs from 0 at the middle to 1 at ±60°, taking red from 0.3 to 0.95 and green from
        // 0.85 to 0.25. The marks lie 40 units beyond the arrow's tip.
        const float t = std::abs(static_cast<float>(i)) / 6.0f;
        Square(panel, "Mark", {-std::sin(a) * (AimArrowLength + 40), kPivotY + std::cos(a) * (AimArrowLength + 40)}, 30,
               {0.3f + 0.65f * t, 0.85f - 0.6f * t, 0.3f, 1});
    }
    Square(panel, "Pivot", {0, kPivotY}, 44, {1, 1, 1, 1});

    engine::SceneObject& arrow = engine::ui::CreateUIObject("Arrow", &panel);
    arrow.GetComponent<engine::ui::RectTransform>()->sizeDelta = {0, 0};
    auto& dots = panel.AddComponent<ArrowDots>();
    dots._arrow = &arrow;
    for (int i = 0; i < kArrowDots; ++i) {
        const bool tip = i + 1 == kArrowDots;
        // The order of adding sets each dot's distance, so the larger tip square must come last.
        // The zero position is a placeholder until LateUpdate lays the dots out.
        dots._dots.emplace_back(&Square(panel, "ArrowDot", {0, 0}, tip ? 46.0f : 30.0f, {1, 0.95f, 0.3f, 1}));
    }

    auto& aim = panel.AddComponent<finish::ThrowingFinishAim>();
    aim._arrowObject = &arrow;
    auto& button = panel.AddComponent<engine::ui::Button>();
    // The listener holds a Ref and checks it on each click, so a click after the aim component is
    // gone does nothing.
    const engine::Ref<finish::ThrowingFinishAim> task = &aim;
    button.onClick.AddListener([task] {
        if (auto* t = task.Get()) t->AimClicked();
    });
    auto& animator = panel.AddComponent<engine::Animator>(Swing());
    animator.SetEnabled(false);
    panel.SetActive(false);
    return panel;
}

}  // namespace game::content
