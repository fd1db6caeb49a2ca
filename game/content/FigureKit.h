#pragma once
// The pieces the hero's figures are made of: shared paints and primitive shapes, and the standard body,
// face and eyes that every look varies. Chunky proportions read at a glance on a phone: a big head, short
// legs. Soles at y 0, facing −z; the face's centre is at y 1.7, its top at 2.06.
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace game::content::figure {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

// One shared material per name, so the figures' meshes batch.
const engine::MaterialPtr& Paint(const char* name, Color colour);
const engine::MaterialPtr& Glow(const char* name, Color colour);

// One mesh; capsules and spheres are a unit wide, capsules `size.y` tall.
engine::SceneObject& Shape(engine::SceneObject& parent, const char* name, PrimitiveType type, Vec3 position, Vec3 size,
                           const engine::MaterialPtr& material, Vec3 euler = {});

struct BodyColours {
    const engine::MaterialPtr& shirt;
    const engine::MaterialPtr& sleeves;
    const engine::MaterialPtr& trousers;
    const engine::MaterialPtr& shoes;
    const engine::MaterialPtr& hands;
};

// Legs, shoes, arms, hands and torso.
void StandardBody(engine::SceneObject& body, const BodyColours& colours);
// The face sphere with two eyes.
void Face(engine::SceneObject& head, const engine::MaterialPtr& skin, const engine::MaterialPtr& eyes);

// The paints most looks share.
const engine::MaterialPtr& SkinLight();
const engine::MaterialPtr& EyeDark();

}  // namespace game::content::figure
