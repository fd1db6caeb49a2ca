/*
 * Assembles figures from primitive meshes coloured by materials shared by name. The public paint
 * calls go through one cache, and body and face parts go through Shape, which sets the transform
 * before adding the renderer. Positions are local to the object passed in, so body and face line
 * up only when their parents share an origin.
 */
#include "game/content/FigureKit.h"

#include <map>
#include <string>

#include "engine/render/MeshRenderer.h"

namespace game::content::figure {

namespace {

// The name alone is the key: the first call fixes colour and shader kind, and a later call with
// the same name gets that material whatever it passes, even across Paint and Glow. Map nodes do
// not move on insertion, so returned references stay valid as paints are added.
const engine::MaterialPtr& Cached(const char* name, Color colour, engine::ShaderKind kind) {
    static std::map<std::string, engine::MaterialPtr, std::less<>> paints;
    auto it = paints.find(name);
    if (it == paints.end()) it = paints.emplace(name, engine::MakeMaterial(name, kind, colour)).first;
    return it->second;
}

}  // namespace

const engine::MaterialPtr& Paint(const char* name, Color colour) { return Cached(name, colour, engine::ShaderKind::Lit); }
const engine::MaterialPtr& Glow(const char* name, Color colour) { return Cached(name, colour, engine::ShaderKind::Unlit); }

engine::SceneObject& Shape(engine::SceneObject& parent, const char* name, PrimitiveType type, Vec3 position, Vec3 size,
                           const engine::MaterialPtr& material, Vec3 euler) {
    engine::SceneObject& part = parent.CreateChild(name);
    part.SetLocalPosition(position);
    part.SetLocalEulerAngles(euler);
    // Capsule and cylinder heights are halved to become a scale: the torso's 0.78 goes in as 0.39.
    part.SetLocalScale(type == PrimitiveType::Capsule || type == PrimitiveType::Cylinder ? Vec3{size.x, size.y * 0.5f, size.z}
                                                                                         : size);
    part.AddComponent<engine::MeshRenderer>(type, material);
    return part;
}

void StandardBody(engine::SceneObject& body, const BodyColours& c) {
    for (const float side : {-1.0f, 1.0f}) {
        Shape(body, "Leg", PrimitiveType::Capsule, {0.15f * side, 0.38f, 0}, {0.26f, 0.66f, 0.26f}, c.trousers);
        Shape(body, "Shoe", PrimitiveType::Sphere, {0.15f * side, 0.08f, -0.06f}, {0.27f, 0.18f, 0.38f}, c.shoes);
        Shape(body, "Arm", PrimitiveType::Capsule, {0.4f * side, 0.98f, 0}, {0.2f, 0.62f, 0.2f}, c.sleeves, {0, 0, -14 * side});
        Shape(body, "Hand", PrimitiveType::Sphere, {0.47f * side, 0.68f, 0}, {0.2f, 0.2f, 0.2f}, c.hands);
    }
    // Spans y 0.61 to 1.39, overlapping the leg tops at 0.71 and the chin at 1.34, so no gap
    // shows.
    Shape(body, "Torso", PrimitiveType::Capsule, {0, 1.0f, 0}, {0.64f, 0.78f, 0.5f}, c.shirt);
}

void Face(engine::SceneObject& head, const engine::MaterialPtr& skin, const engine::MaterialPtr& eyes) {
    Shape(head, "Face", PrimitiveType::Sphere, {0, 1.7f, 0}, {0.74f, 0.72f, 0.7f}, skin);
    for (const float side : {-1.0f, 1.0f}) {
        Shape(head, "Eye", PrimitiveType::Sphere, {0.13f * side, 1.74f, -0.32f}, {0.1f, 0.14f, 0.06f}, eyes);
    }
}

const engine::MaterialPtr& SkinLight() { return Paint("HeroSkin", {1.0f, 0.8f, 0.64f, 1}); }
const engine::MaterialPtr& EyeDark() { return Glow("HeroEyes", {0.08f, 0.08f, 0.12f, 1}); }

}  // namespace game::content::figure
