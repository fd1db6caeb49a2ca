#include "game/content/EmojiFace.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/animation/AnimatorController.h"
#include "game/content/TriggeredAnimation.h"
#include "game/cutting/emojiHandler.h"

namespace game::content {

namespace {

constexpr engine::Vec3 kInView{0, 7, 22};  // in front of the camera, in the top of a portrait view
constexpr engine::Vec3 kShown{1, 1, 1};
constexpr engine::Vec3 kHidden{0, 0, 0};

// Hidden until "SetSmile": pops up, stays a moment, shrinks away.
std::shared_ptr<const engine::AnimatorController> Pop() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto hidden = std::make_shared<engine::AnimationClip>("Hidden");
        hidden->Scale("", {{0, kHidden}});
        auto pop = std::make_shared<engine::AnimationClip>("Pop");
        pop->Scale("", {{0, kHidden}, {0.15f, kShown * 1.25f}, {0.25f, kShown}, {1.1f, kShown}, {1.3f, kHidden}});
        return PlayOnTrigger("SetSmile", hidden, pop);
    }();
    return controller;
}

engine::SceneObject& Part(engine::SceneObject& parent, const char* name, engine::PrimitiveType shape, engine::Vec3 at,
                          engine::Vec3 size, const engine::MaterialPtr& material) {
    engine::SceneObject& part = parent.CreateChild(name);
    part.SetLocalPosition(at);
    part.SetLocalScale(size);
    part.AddComponent<engine::MeshRenderer>(shape, material);
    return part;
}

// A round face with two eyes and a mouth; the mouth curves up or down.
engine::SceneObject& Face(engine::SceneObject& parent, const char* name, engine::Color skin, bool smiling) {
    static const engine::MaterialPtr features = engine::MakeMaterial("EmojiFeatures", engine::ShaderKind::Unlit, {0.2f, 0.12f, 0.08f});
    const engine::MaterialPtr face = engine::MakeMaterial(std::string("Emoji") + name, engine::ShaderKind::Lit, skin);
    engine::SceneObject& root = parent.CreateChild(name);
    Part(root, "Head", engine::PrimitiveType::Sphere, {}, {3, 3, 1.2f}, face);
    for (const float x : {-0.55f, 0.55f}) Part(root, "Eye", engine::PrimitiveType::Sphere, {x, 0.45f, -0.6f}, {0.4f, 0.55f, 0.2f}, features);
    // Three short bars make the curve of the mouth: the ends higher than the middle for a smile.
    const float ends = smiling ? -0.45f : -0.85f;
    const float middle = smiling ? -0.75f : -0.55f;
    Part(root, "Mouth", engine::PrimitiveType::Cube, {0, middle, -0.6f}, {0.6f, 0.18f, 0.1f}, features);
    for (const float x : {-0.5f, 0.5f}) {
        engine::SceneObject& corner =
            Part(root, "MouthCorner", engine::PrimitiveType::Cube, {x, (ends + middle) * 0.5f, -0.6f}, {0.5f, 0.18f, 0.1f}, features);
        const float tilt = std::atan2(ends - middle, 0.5f) * 180 / std::numbers::pi_v<float> * (x > 0 ? 1 : -1);
        corner.SetLocalEulerAngles({0, 0, tilt});
    }
    return root;
}

}  // namespace

engine::SceneObject& EmojiFace(engine::SceneObject& camera) {
    engine::SceneObject& emoji = camera.CreateChild("Emoji");
    emoji.SetLocalPosition(kInView);
    emoji.SetLocalScale(kHidden);
    auto& animator = emoji.AddComponent<engine::Animator>(Pop());
    engine::SceneObject& smile = Face(emoji, "Smile", {1.0f, 0.82f, 0.2f}, true);
    engine::SceneObject& glum = Face(emoji, "Glum", {0.55f, 0.75f, 1.0f}, false);
    glum.SetActive(false);
    // The first reaction is for a group left mostly standing, the second for one mostly cut.
    emoji.AddComponent<level::emojiHandler>(&animator, &glum, &smile);
    return emoji;
}

}  // namespace game::content
