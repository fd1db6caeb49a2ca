/*
 * Builds the hostage as a template: a coloured figure, a confetti burst above its head, an
 * animator and the hostage behaviour. One integer parameter drives the animator, choosing between
 * waving and jumping. The clips address the figure's parts by name and are written for a figure of
 * scale 1, so they depend on the part names and positions that AddFigure uses.
 */
#include "game/content/HostageTemplates.h"

#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/animation/Animator.h"
#include "game/content/LevelFigures.h"
#include "game/obstacles/HostageMono.h"

namespace game::content {

namespace {

using engine::AnimationClip;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::AnimatorTransition;

// Built on the first call and then shared by all hostages, which works because the controller is
// const.
std::shared_ptr<const AnimatorController> HostageController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto idle = std::make_shared<AnimationClip>("Idle", true);
        // The first and last keys are equal in each moving track here, so the loop closes without
        // a jump.
        idle->Rotation("Head", {{0, {0, 0, -8}}, {0.6f, {0, 0, 8}}, {1.2f, {0, 0, -8}}});
        idle->Position("ForearmL", {{0, {-0.42f, 1.15f, 0}}, {0.6f, {-0.36f, 1.25f, -0.1f}}, {1.2f, {-0.42f, 1.15f, 0}}});
        // Hands up and waving.
        auto wave = std::make_shared<AnimationClip>("Wave", true);
        // A single key holds the upper arm raised for the whole clip while the forearms swing
        // outward and back every half second.
        wave->Position("UpperArmL", {{0, {-0.45f, 1.85f, 0}}});
        wave->Position("UpperArmR", {{0, {0.45f, 1.85f, 0}}});
        wave->Position("ForearmL", {{0, {-0.55f, 2.3f, 0}}, {0.25f, {-0.75f, 2.25f, 0}}, {0.5f, {-0.55f, 2.3f, 0}}});
        wave->Position("ForearmR", {{0, {0.55f, 2.3f, 0}}, {0.25f, {0.75f, 2.25f, 0}}, {0.5f, {0.55f, 2.3f, 0}}});
        // Jumping for joy.
        auto jump = std::make_shared<AnimationClip>("Jump", true);
        jump->Position("", {{0, {0, 0, 0}}, {0.25f, {0, 0.9f, 0}}, {0.5f, {0, 0, 0}}});
        jump->Position("ForearmL", {{0, {-0.5f, 1.9f, 0}}});
        jump->Position("ForearmR", {{0, {0.5f, 1.9f, 0}}});

        auto c = std::make_shared<AnimatorController>();
        // The starting value of -1 matches neither transition below, so the hostage neither waves
        // nor jumps until the parameter becomes 0 or 1.
        c->AddInt(obstacles::HostageMono::HostageRelease, -1);
        c->AddState("Idle", idle).AddState("Wave", wave).AddState("Jump", jump);
        c->AddTransition(AnimatorTransition::When("", "Wave", {AnimatorCondition::Equals(obstacles::HostageMono::HostageRelease, 0)}));
        c->AddTransition(AnimatorTransition::When("", "Jump", {AnimatorCondition::Equals(obstacles::HostageMono::HostageRelease, 1)}));
        return c;
    }();
    return controller;
}

// Each row gives shirt, skin and legs in the field order of FigureColours, and the row number is
// the theme.
constexpr std::array<FigureColours, HostageThemes> kThemeColours = {{
    {{0.95f, 0.55f, 0.2f, 1}, {0.98f, 0.8f, 0.65f, 1}, {0.25f, 0.35f, 0.6f, 1}},   // meadow: orange shirt
    {{0.9f, 0.9f, 0.85f, 1}, {0.8f, 0.6f, 0.45f, 1}, {0.55f, 0.4f, 0.25f, 1}},    // desert: linen
    {{0.2f, 0.45f, 0.85f, 1}, {0.98f, 0.85f, 0.75f, 1}, {0.2f, 0.2f, 0.3f, 1}},   // glacier: blue parka
    {{0.85f, 0.25f, 0.5f, 1}, {0.7f, 0.5f, 0.4f, 1}, {0.15f, 0.15f, 0.2f, 1}},    // dusk: magenta
}};

}  // namespace

engine::Template HostageTemplate(int world) {
    // The remainder repeats the themes for worlds from 0 up: world 5 gets row 1, the desert
    // colours, but is still named "Hostage5". The builder captures the colours by value because it
    // runs after this function has returned.
    const FigureColours colours = kThemeColours[static_cast<std::size_t>(world % HostageThemes)];
    return {"Hostage" + std::to_string(world), [colours](engine::SceneObject& root) {
                // The figure comes before the Animator so that the parts named in the clips
                // already exist.
                AddFigure(root, colours);
                engine::SceneObject& confetti = root.CreateChild("Confetti");
                confetti.SetLocalPosition({0, 2.4f, 0});
                AddBurst(confetti, {1, 0.9f, 0.3f, 1}, 40, 7);
                root.AddComponent<engine::Animator>(HostageController());
                root.AddComponent<obstacles::HostageMono>();
            }};
}

}  // namespace game::content
