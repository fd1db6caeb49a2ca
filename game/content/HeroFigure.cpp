#include "game/content/HeroFigure.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game::content {

namespace {

using engine::PrimitiveType;
using engine::Vec3;

struct FigureMaterials {
    engine::MaterialPtr skin, shirt, trousers, shoes, eyes, hat, brim;
};

const FigureMaterials& Materials() {
    static const FigureMaterials m = [] {
        using engine::MakeMaterial;
        using engine::ShaderKind;
        FigureMaterials f;
        f.skin = MakeMaterial("HeroSkin", ShaderKind::Lit, {1.0f, 0.8f, 0.64f, 1});
        f.shirt = MakeMaterial("HeroShirt", ShaderKind::Lit, {0.16f, 0.52f, 0.98f, 1});
        f.trousers = MakeMaterial("HeroTrousers", ShaderKind::Lit, {0.17f, 0.2f, 0.38f, 1});
        f.shoes = MakeMaterial("HeroShoes", ShaderKind::Lit, {0.95f, 0.95f, 0.97f, 1});
        f.eyes = MakeMaterial("HeroEyes", ShaderKind::Unlit, {0.08f, 0.08f, 0.12f, 1});
        f.hat = MakeMaterial("HeroHat", ShaderKind::Lit, {0.96f, 0.22f, 0.2f, 1});
        f.brim = MakeMaterial("HeroHatBrim", ShaderKind::Lit, {0.82f, 0.14f, 0.14f, 1});
        return f;
    }();
    return m;
}

// One mesh of the figure; capsules and spheres are a unit wide, capsules two units tall.
engine::SceneObject& Shape(engine::SceneObject& parent, const char* name, PrimitiveType type, Vec3 position, Vec3 size,
                           const engine::MaterialPtr& material, Vec3 euler = {}) {
    engine::SceneObject& part = parent.CreateChild(name);
    part.SetLocalPosition(position);
    part.SetLocalEulerAngles(euler);
    part.SetLocalScale(type == PrimitiveType::Capsule ? Vec3{size.x, size.y * 0.5f, size.z} : size);
    part.AddComponent<engine::MeshRenderer>(type, material);
    return part;
}

// Chunky proportions read at a glance on a phone: a big head, short legs. Soles at y 0, facing −z.
void Body(engine::SceneObject& figure) {
    const FigureMaterials& m = Materials();
    engine::SceneObject& body = figure.CreateChild("Body_0");
    for (const float side : {-1.0f, 1.0f}) {
        Shape(body, "Leg", PrimitiveType::Capsule, {0.15f * side, 0.38f, 0}, {0.26f, 0.66f, 0.26f}, m.trousers);
        Shape(body, "Shoe", PrimitiveType::Sphere, {0.15f * side, 0.08f, -0.06f}, {0.27f, 0.18f, 0.38f}, m.shoes);
        Shape(body, "Arm", PrimitiveType::Capsule, {0.4f * side, 0.98f, 0}, {0.2f, 0.62f, 0.2f}, m.shirt, {0, 0, -14 * side});
        Shape(body, "Hand", PrimitiveType::Sphere, {0.47f * side, 0.68f, 0}, {0.2f, 0.2f, 0.2f}, m.skin);
    }
    Shape(body, "Torso", PrimitiveType::Capsule, {0, 1.0f, 0}, {0.64f, 0.78f, 0.5f}, m.shirt);
}

void Head(engine::SceneObject& figure) {
    const FigureMaterials& m = Materials();
    engine::SceneObject& head = figure.CreateChild("Head_0");
    Shape(head, "Face", PrimitiveType::Sphere, {0, 1.7f, 0}, {0.74f, 0.72f, 0.7f}, m.skin);
    for (const float side : {-1.0f, 1.0f}) {
        Shape(head, "Eye", PrimitiveType::Sphere, {0.13f * side, 1.74f, -0.32f}, {0.1f, 0.14f, 0.06f}, m.eyes);
    }
}

void Hat(engine::SceneObject& figure) {
    const FigureMaterials& m = Materials();
    engine::SceneObject& hat = figure.CreateChild("Hat_0");
    Shape(hat, "Crown", PrimitiveType::Sphere, {0, 1.92f, 0.02f}, {0.78f, 0.5f, 0.74f}, m.hat);
    Shape(hat, "Brim", PrimitiveType::Cylinder, {0, 1.9f, -0.3f}, {0.52f, 0.025f, 0.4f}, m.brim);
}

}  // namespace

engine::SceneObject& BuildHeroFigure(engine::SceneObject& hero, float feet) {
    engine::SceneObject& root = hero.CreateChild(PlayerSkinName);
    root.SetLocalPosition({0, -feet, 0});
    // A little larger than the capsule it stands for, so it reads from the camera's distance.
    root.SetLocalScale({1.4f, 1.4f, 1.4f});
    engine::SceneObject& figure = root.CreateChild(DefaultSkinName);
    // Turned towards the camera, a little into the run.
    figure.SetLocalEulerAngles({0, -30, 0});
    Body(figure);
    Head(figure);
    Hat(figure);
    return root;
}

}  // namespace game::content
