// The fifteen exclusive figures: each a whole look with its own palette and one or two things that name
// it at a glance (a guitar, a plume, wings, a cape, a visor).
#include <cmath>
#include <string>

#include "game/content/FigureKit.h"
#include "game/content/HeroLooks.h"

namespace game::content {

using namespace figure;

namespace {

using P = PrimitiveType;
using engine::SceneObject;

// Each look below fills this by position, so changing the order of the fields would recolour the
// figures without a compile error. The sleeves come last so that a look can leave them out.
struct Palette {
    Color shirt, trousers, shoes, skin;
    Color sleeves{0, 0, 0, 0};  // transparent: as the shirt
};

// The standard body and face in the look's own paints, named after it so each look batches apart.
void Figure(SceneObject& f, const char* name, const Palette& p) {
    // A std::string, so that each part name can be joined with +. A joined name is a temporary
    // that ends with its statement, so its c_str() serves for that call only.
    const std::string base = name;
    const auto& shirt = Paint((base + "Shirt").c_str(), p.shirt);
    // Alpha decides, not the colour. With the default of 0 the sleeves reuse the shirt's paint and
    // no "Sleeves" paint is asked for; a look that names its sleeves must give an alpha above 0 or
    // they are ignored.
    const auto& sleeves = p.sleeves.a > 0 ? Paint((base + "Sleeves").c_str(), p.sleeves) : shirt;
    const auto& skin = Paint((base + "Skin").c_str(), p.skin);
    // The order here is shirt, sleeves, trousers, shoes, skin, which is not the order of Palette.
    // All five are paints, so a swap would compile and dress the body wrongly.
    StandardBody(f, {shirt, sleeves, Paint((base + "Trousers").c_str(), p.trousers), Paint((base + "Shoes").c_str(), p.shoes), skin});
    Face(f, skin, EyeDark());
}

// Figures face -z, so things on the back have a positive z and things on the chest or face a
// negative one. Each caller passes its own cloth paint, which keeps the capes of two looks apart.
void Cape(SceneObject& f, const engine::MaterialPtr& cloth) {
    // The tilt about x draws the top edge in towards the shoulders and lets the hem stand off the
    // legs.
    Shape(f, "Cape", P::Cube, {0, 0.92f, 0.3f}, {0.72f, 1.0f, 0.05f}, cloth, {-8, 0, 0});
}

void Rocker(SceneObject& f) {
    Figure(f, "Rocker", {{0.1f, 0.1f, 0.1f, 1}, {0.2f, 0.3f, 0.55f, 1}, {0.5f, 0.1f, 0.1f, 1}, {1.0f, 0.8f, 0.64f, 1}});
    const auto& hair = Paint("RockerHair", {0.08f, 0.07f, 0.07f, 1});
    // Place and tilt both count out from the middle spike. i = 0 gives x -0.16 and -40 degrees, i
    // = 2 stands upright at x 0, and i = 4 gives 0.16 and 40. Another number of spikes needs new
    // start values to stay centred.
    for (int i = 0; i < 5; ++i) {
        const float a = -40.0f + 20.0f * static_cast<float>(i);
        Shape(f, "Spike", P::Capsule, {0.08f * static_cast<float>(i - 2), 2.0f, 0.04f}, {0.12f, 0.4f, 0.12f}, hair, {0, 0, a});
    }
    const auto& red = Paint("RockerGuitar", {0.85f, 0.1f, 0.12f, 1});
    // Body and neck lie in front of the chest at nearly the same depth and are turned separately,
    // so moving the guitar means moving both.
    Shape(f, "GuitarBody", P::Sphere, {0.12f, 0.8f, -0.34f}, {0.42f, 0.36f, 0.1f}, red, {0, 0, 30});
    Shape(f, "GuitarNeck", P::Cube, {-0.2f, 1.08f, -0.36f}, {0.06f, 0.6f, 0.04f}, Paint("RockerWood", {0.45f, 0.28f, 0.12f, 1}),
          {0, 0, 50});
}

void Knight(SceneObject& f) {
    Figure(f, "Knight", {{0.72f, 0.74f, 0.8f, 1}, {0.6f, 0.62f, 0.68f, 1}, {0.4f, 0.4f, 0.45f, 1}, {1.0f, 0.8f, 0.64f, 1}});
    const auto& steel = Paint("KnightSteel", {0.72f, 0.74f, 0.8f, 1});
    // The helmet is 0.76 deep and so ends at z -0.38, closing over the face. The slit, centred at
    // -0.39, stands just proud of it and takes the place of the eyes; a deeper helmet would
    // swallow it.
    Shape(f, "Helmet", P::Cylinder, {0, 1.78f, 0}, {0.8f, 0.62f, 0.76f}, steel);
    Shape(f, "Visor", P::Cube, {0, 1.76f, -0.39f}, {0.5f, 0.06f, 0.03f}, Glow("KnightSlit", {0.05f, 0.05f, 0.08f, 1}));
    Shape(f, "Plume", P::Capsule, {0, 2.2f, 0.1f}, {0.14f, 0.5f, 0.3f}, Paint("KnightPlume", {0.9f, 0.1f, 0.15f, 1}), {-20, 0, 0});
    // Cylinders stand along y, so the quarter turn about z sets the shield on edge with its round
    // face to the side. It is 0.06 thick and reaches from x -0.59 to -0.53; the cross, centred at
    // -0.6 and 0.02 thick, lies on that outer face.
    Shape(f, "Shield", P::Cylinder, {-0.56f, 0.9f, -0.1f}, {0.5f, 0.06f, 0.5f}, Paint("KnightShield", {0.15f, 0.3f, 0.8f, 1}),
          {0, 0, 90});
    Shape(f, "Cross", P::Cube, {-0.6f, 0.9f, -0.1f}, {0.02f, 0.36f, 0.08f}, Paint("KnightGold", {1, 0.8f, 0.2f, 1}));
}

void Soldier(SceneObject& f) {
    Figure(f, "Soldier", {{0.35f, 0.42f, 0.2f, 1}, {0.3f, 0.36f, 0.18f, 1}, {0.1f, 0.08f, 0.05f, 1}, {0.86f, 0.64f, 0.46f, 1}});
    const auto& olive = Paint("SoldierHelmet", {0.3f, 0.38f, 0.18f, 1});
    Shape(f, "Helmet", P::Sphere, {0, 1.9f, 0.02f}, {0.86f, 0.52f, 0.82f}, olive);
    // The rim is a thin disc a little wider than the dome, 0.9 against 0.86, so it shows all
    // round. Keep it wider if the helmet grows.
    Shape(f, "HelmetRim", P::Cylinder, {0, 1.84f, 0.02f}, {0.9f, 0.04f, 0.86f}, olive);
    Shape(f, "Backpack", P::Cube, {0, 1.0f, 0.34f}, {0.5f, 0.56f, 0.24f}, Paint("SoldierPack", {0.45f, 0.38f, 0.22f, 1}));
    Shape(f, "Belt", P::Cylinder, {0, 0.74f, 0}, {0.68f, 0.08f, 0.54f}, Paint("SoldierBelt", {0.15f, 0.12f, 0.08f, 1}));
}

void Samurai(SceneObject& f) {
    Figure(f, "Samurai", {{0.75f, 0.1f, 0.12f, 1}, {0.12f, 0.1f, 0.12f, 1}, {0.12f, 0.1f, 0.12f, 1}, {1.0f, 0.84f, 0.7f, 1}});
    const auto& black = Paint("SamuraiHair", {0.06f, 0.05f, 0.06f, 1});
    // Set back by 0.06 so that its front, at z -0.30, stays behind the face. Other looks with a
    // sphere of hair shift it back in the same way.
    Shape(f, "Hair", P::Sphere, {0, 1.86f, 0.06f}, {0.78f, 0.42f, 0.72f}, black);
    Shape(f, "Bun", P::Sphere, {0, 2.12f, 0.12f}, {0.2f, 0.2f, 0.3f}, black);
    const auto& gold = Paint("SamuraiGold", {1, 0.78f, 0.2f, 1});
    // Multiplying by side mirrors both the place and the tilt, so one line makes the pair. Here
    // the outer edge of each plate slopes down by 20 degrees. An angle left without side would
    // lean both parts the same way.
    for (const float side : {-1.0f, 1.0f}) {
        Shape(f, "Pauldron", P::Cube, {0.42f * side, 1.26f, 0}, {0.3f, 0.08f, 0.4f}, gold, {0, 0, -20 * side});
    }
    Shape(f, "Katana", P::Cube, {0.1f, 1.1f, 0.32f}, {0.05f, 1.3f, 0.04f}, Paint("SamuraiSteel", {0.85f, 0.88f, 0.92f, 1}),
          {0, 0, 35});
}

void Spy(SceneObject& f) {
    Figure(f, "Spy", {{0.12f, 0.12f, 0.14f, 1}, {0.12f, 0.12f, 0.14f, 1}, {0.05f, 0.05f, 0.05f, 1}, {1.0f, 0.8f, 0.64f, 1}});
    const auto& black = Paint("SpyBlack", {0.08f, 0.08f, 0.1f, 1});
    Shape(f, "Glasses", P::Cube, {0, 1.75f, -0.35f}, {0.5f, 0.12f, 0.04f}, black);
    Shape(f, "Hat", P::Cylinder, {0, 2.06f, 0.02f}, {0.6f, 0.26f, 0.6f}, Paint("SpyHat", {0.3f, 0.26f, 0.22f, 1}));
    // Crown and brim ask for the same paint name with the same colour. Change the two together, or
    // one name will stand for two colours.
    Shape(f, "HatBrim", P::Cylinder, {0, 1.95f, 0.02f}, {0.98f, 0.04f, 0.98f}, Paint("SpyHat", {0.3f, 0.26f, 0.22f, 1}));
    Shape(f, "Shirt", P::Cube, {0, 1.1f, -0.24f}, {0.18f, 0.36f, 0.04f}, Paint("SpyShirt", {0.95f, 0.95f, 0.97f, 1}));
}

void Astronaut(SceneObject& f) {
    Figure(f, "Astronaut", {{0.95f, 0.95f, 0.97f, 1}, {0.9f, 0.9f, 0.93f, 1}, {0.6f, 0.62f, 0.68f, 1}, {1.0f, 0.8f, 0.64f, 1}});
    Shape(f, "Helmet", P::Sphere, {0, 1.74f, 0}, {0.98f, 0.92f, 0.92f}, Paint("AstronautHelmet", {0.95f, 0.95f, 0.97f, 1}));
    // The helmet ends at z -0.46. The visor is smaller but centred further forward, so it reaches
    // -0.50 and comes through the front; pushed back by more than 0.04 it would vanish inside.
    Shape(f, "Visor", P::Sphere, {0, 1.74f, -0.2f}, {0.7f, 0.56f, 0.6f}, Paint("AstronautVisor", {0.95f, 0.6f, 0.15f, 1}));
    Shape(f, "Tank", P::Cube, {0, 1.0f, 0.34f}, {0.52f, 0.6f, 0.24f}, Paint("AstronautTank", {0.7f, 0.72f, 0.78f, 1}));
    Shape(f, "Flag", P::Cube, {0.2f, 1.18f, -0.26f}, {0.14f, 0.1f, 0.03f}, Paint("AstronautBlue", {0.15f, 0.3f, 0.85f, 1}));
}

void Superhero(SceneObject& f) {
    Figure(f, "Superhero", {{0.15f, 0.3f, 0.9f, 1}, {0.15f, 0.3f, 0.9f, 1}, {0.85f, 0.1f, 0.12f, 1}, {1.0f, 0.8f, 0.64f, 1}});
    // The cape has a paint of its own although the mask uses the same red, so either can be
    // recoloured alone.
    Cape(f, Paint("SuperheroCape", {0.9f, 0.1f, 0.12f, 1}));
    Shape(f, "Emblem", P::Sphere, {0, 1.14f, -0.26f}, {0.26f, 0.2f, 0.05f}, Paint("SuperheroGold", {1, 0.85f, 0.15f, 1}));
    Shape(f, "Mask", P::Cube, {0, 1.75f, -0.34f}, {0.56f, 0.14f, 0.04f}, Paint("SuperheroMask", {0.9f, 0.1f, 0.12f, 1}));
    Shape(f, "Hair", P::Sphere, {0, 1.9f, 0.06f}, {0.76f, 0.36f, 0.7f}, Paint("SuperheroHair", {0.08f, 0.07f, 0.07f, 1}));
}

void Vampire(SceneObject& f) {
    Figure(f, "Vampire", {{0.1f, 0.08f, 0.1f, 1}, {0.1f, 0.08f, 0.1f, 1}, {0.05f, 0.05f, 0.05f, 1}, {0.88f, 0.9f, 0.95f, 1}});
    Cape(f, Paint("VampireCape", {0.08f, 0.06f, 0.08f, 1}));
    const auto& red = Paint("VampireRed", {0.7f, 0.05f, 0.1f, 1});
    for (const float side : {-1.0f, 1.0f}) {
        // The collar pieces turn about two axes, and both angles carry side to keep left and right
        // mirrored. The tilt about z flares the upper ends outwards.
        Shape(f, "Collar", P::Cube, {0.26f * side, 1.44f, 0.04f}, {0.28f, 0.34f, 0.04f}, red, {0, 20 * side, -25 * side});
        Shape(f, "Fang", P::Capsule, {0.07f * side, 1.56f, -0.33f}, {0.04f, 0.1f, 0.04f}, Paint("VampireFang", {1, 1, 1, 1}));
    }
    Shape(f, "Hair", P::Sphere, {0, 1.9f, 0.08f}, {0.76f, 0.34f, 0.68f}, Paint("VampireHair", {0.05f, 0.05f, 0.06f, 1}));
}

void Monk(SceneObject& f) {
    Figure(f, "Monk", {{0.95f, 0.5f, 0.1f, 1}, {0.95f, 0.5f, 0.1f, 1}, {0.5f, 0.3f, 0.15f, 1}, {0.9f, 0.7f, 0.5f, 1}});
    const auto& robe = Paint("MonkRobe", {0.95f, 0.5f, 0.1f, 1});
    // Centred at 0.5 and 0.72 high, the robe runs from 0.14 to 0.86. It covers the legs and leaves
    // the shoes in sight.
    Shape(f, "Robe", P::Cylinder, {0, 0.5f, 0}, {0.72f, 0.72f, 0.6f}, robe);
    Shape(f, "Sash", P::Cube, {0, 1.0f, -0.22f}, {0.14f, 0.7f, 0.06f}, Paint("MonkSash", {0.75f, 0.2f, 0.1f, 1}), {0, 0, 30});
    for (int i = 0; i < 7; ++i) {
        // Dividing by 6 for seven beads puts one at each end of the half circle. i = 0 lies at x
        // 0.22, y 1.32, i = 3 hangs lowest at x 0, y 1.18, and i = 6 ends at x -0.22. The divisor
        // must stay one less than the count.
        const float a = 3.14159f * static_cast<float>(i) / 6.0f;
        Shape(f, "Bead", P::Sphere, {0.22f * std::cos(a), 1.32f - 0.14f * std::sin(a), -0.27f}, {0.07f, 0.07f, 0.07f},
              Paint("MonkBeads", {0.4f, 0.2f, 0.1f, 1}));
    }
}

void Druid(SceneObject& f) {
    Figure(f, "Druid", {{0.2f, 0.5f, 0.25f, 1}, {0.2f, 0.5f, 0.25f, 1}, {0.35f, 0.22f, 0.1f, 1}, {1.0f, 0.82f, 0.68f, 1}});
    const auto& cloak = Paint("DruidHood", {0.15f, 0.42f, 0.2f, 1});
    Shape(f, "Hood", P::Sphere, {0, 1.8f, 0.08f}, {0.86f, 0.8f, 0.76f}, cloak);
    Shape(f, "Robe", P::Cylinder, {0, 0.5f, 0}, {0.72f, 0.72f, 0.6f}, cloak);
    Shape(f, "Beard", P::Sphere, {0, 1.48f, -0.2f}, {0.5f, 0.5f, 0.3f}, Paint("DruidBeard", {0.96f, 0.96f, 0.96f, 1}));
    // The staff stands on the ground and ends at 2.0. The orb reaches down to 1.95, so the two
    // overlap and no gap shows; a new staff length needs a new orb height.
    Shape(f, "Staff", P::Cylinder, {0.56f, 1.0f, -0.1f}, {0.07f, 2.0f, 0.07f}, Paint("DruidWood", {0.45f, 0.28f, 0.12f, 1}));
    Shape(f, "Orb", P::Sphere, {0.56f, 2.04f, -0.1f}, {0.18f, 0.18f, 0.18f}, Glow("DruidOrb", {0.4f, 1.0f, 0.5f, 1}));
}

void Dj(SceneObject& f) {
    Figure(f, "Dj", {{0.55f, 0.2f, 0.8f, 1}, {0.15f, 0.15f, 0.18f, 1}, {0.95f, 0.95f, 0.97f, 1}, {0.62f, 0.42f, 0.28f, 1}});
    const auto& black = Paint("DjBlack", {0.08f, 0.08f, 0.1f, 1});
    // Turned on its side, so the length of 0.5 runs across the top of the head from ear to ear.
    Shape(f, "Band", P::Capsule, {0, 2.0f, 0.02f}, {0.08f, 0.5f, 0.1f}, black, {0, 0, 90});
    for (const float side : {-1.0f, 1.0f}) {
        Shape(f, "EarCup", P::Cylinder, {0.4f * side, 1.72f, 0.02f}, {0.24f, 0.12f, 0.24f}, Glow("DjNeon", {0.2f, 1.0f, 0.9f, 1}),
              {0, 0, 90});
    }
    Shape(f, "Cap", P::Sphere, {0, 1.94f, 0.04f}, {0.74f, 0.4f, 0.7f}, black);
    // The peak has a positive z, so this cap is worn back to front; the policeman's peak has a
    // negative one.
    Shape(f, "Peak", P::Cylinder, {0, 1.92f, 0.36f}, {0.5f, 0.04f, 0.36f}, black);
}

void MetalMan(SceneObject& f) {
    Figure(f, "MetalMan", {{0.6f, 0.62f, 0.66f, 1}, {0.5f, 0.52f, 0.56f, 1}, {0.35f, 0.36f, 0.4f, 1}, {0.62f, 0.64f, 0.7f, 1}});
    const auto& chrome = Paint("MetalManChrome", {0.8f, 0.82f, 0.86f, 1});
    // The box encloses the standard head and its face, whose front it passes at z -0.38. The eyes
    // below are therefore added again, centred at -0.39 so that they break through the metal.
    Shape(f, "Head", P::Cube, {0, 1.72f, 0}, {0.8f, 0.76f, 0.76f}, chrome);
    for (const float side : {-1.0f, 1.0f}) {
        Shape(f, "Eye", P::Sphere, {0.14f * side, 1.76f, -0.39f}, {0.16f, 0.1f, 0.04f}, Glow("MetalManEye", {1, 0.15f, 0.1f, 1}));
        Shape(f, "Bolt", P::Cylinder, {0.42f * side, 1.72f, 0}, {0.12f, 0.08f, 0.12f}, chrome, {0, 0, 90});
    }
    Shape(f, "Antenna", P::Cylinder, {0, 2.14f, 0}, {0.04f, 0.24f, 0.04f}, chrome);
    // The antenna ends at 2.26 and the light begins at 2.23, so it sits on the tip. It shares the
    // paint of the eyes, and a change of colour has to be made in both places.
    Shape(f, "Light", P::Sphere, {0, 2.28f, 0}, {0.1f, 0.1f, 0.1f}, Glow("MetalManEye", {1, 0.15f, 0.1f, 1}));
    Shape(f, "Panel", P::Cube, {0, 1.04f, -0.25f}, {0.3f, 0.24f, 0.04f}, Glow("MetalManPanel", {0.2f, 0.8f, 1.0f, 1}));
}

void WingsMan(SceneObject& f) {
    Figure(f, "WingsMan", {{0.97f, 0.97f, 0.95f, 1}, {0.92f, 0.9f, 0.85f, 1}, {1, 0.8f, 0.3f, 1}, {1.0f, 0.82f, 0.68f, 1}});
    const auto& feather = Paint("WingsManFeather", {1, 1, 1, 1});
    for (const float side : {-1.0f, 1.0f}) {
        Shape(f, "Wing", P::Sphere, {0.5f * side, 1.24f, 0.34f}, {0.8f, 0.5f, 0.08f}, feather, {0, 20 * side, 30 * side});
    }
    // A flat disc, not a ring. Its underside at 2.18 clears the hair, which ends at 2.08, so it
    // seems to float.
    Shape(f, "Halo", P::Cylinder, {0, 2.2f, 0}, {0.56f, 0.04f, 0.56f}, Glow("WingsManHalo", {1, 0.88f, 0.3f, 1}));
    Shape(f, "Hair", P::Sphere, {0, 1.88f, 0.06f}, {0.78f, 0.4f, 0.72f}, Paint("WingsManHair", {1, 0.9f, 0.5f, 1}));
}

void Pirate(SceneObject& f) {
    // The one look that names its sleeves. They have the shirt's colour but get a paint of their
    // own.
    Figure(f, "Pirate", {{0.95f, 0.95f, 0.92f, 1}, {0.25f, 0.2f, 0.4f, 1}, {0.3f, 0.18f, 0.08f, 1}, {0.9f, 0.68f, 0.5f, 1},
                         {0.95f, 0.95f, 0.92f, 1}});
    for (int i = 0; i < 3; ++i) {
        // The stripes lie at 0.82, 0.99 and 1.16. Each is a band right round the body, so it must
        // stay wider than the chest to be seen.
        Shape(f, "Stripe", P::Cylinder, {0, 0.82f + 0.17f * static_cast<float>(i), 0}, {0.66f, 0.06f, 0.52f},
              Paint("PirateStripe", {0.8f, 0.1f, 0.12f, 1}));
    }
    const auto& black = Paint("PirateBlack", {0.08f, 0.07f, 0.07f, 1});
    Shape(f, "Hat", P::Cube, {0, 2.04f, 0.02f}, {0.96f, 0.24f, 0.5f}, black);
    Shape(f, "Skull", P::Sphere, {0, 2.06f, -0.26f}, {0.12f, 0.12f, 0.04f}, Paint("PirateBone", {1, 1, 1, 1}));
    // The quarter turn about x points the disc's flat side forwards, over one eye only.
    Shape(f, "Patch", P::Cylinder, {0.13f, 1.74f, -0.34f}, {0.16f, 0.03f, 0.16f}, black, {90, 0, 0});
    Shape(f, "Beard", P::Sphere, {0, 1.52f, -0.16f}, {0.56f, 0.3f, 0.4f}, Paint("PirateBeard", {0.45f, 0.2f, 0.08f, 1}));
}

void Policeman(SceneObject& f) {
    Figure(f, "Policeman", {{0.12f, 0.2f, 0.45f, 1}, {0.1f, 0.14f, 0.3f, 1}, {0.05f, 0.05f, 0.05f, 1}, {1.0f, 0.8f, 0.64f, 1}});
    const auto& navy = Paint("PolicemanCap", {0.1f, 0.14f, 0.32f, 1});
    Shape(f, "Cap", P::Cylinder, {0, 2.04f, 0.02f}, {0.82f, 0.2f, 0.78f}, navy);
    // Narrower than the cap above it, 0.7 against 0.82, so the cap overhangs. Band, peak and belt
    // all ask for one paint name and must keep the same colour.
    Shape(f, "CapBand", P::Cylinder, {0, 1.94f, 0.02f}, {0.7f, 0.08f, 0.68f}, Paint("PolicemanBand", {0.05f, 0.05f, 0.05f, 1}));
    Shape(f, "Peak", P::Cylinder, {0, 1.9f, -0.3f}, {0.5f, 0.04f, 0.34f}, Paint("PolicemanBand", {0.05f, 0.05f, 0.05f, 1}));
    const auto& gold = Paint("PolicemanBadge", {1, 0.82f, 0.2f, 1});
    Shape(f, "CapBadge", P::Sphere, {0, 2.04f, -0.4f}, {0.12f, 0.12f, 0.04f}, gold);
    Shape(f, "Badge", P::Sphere, {0.16f, 1.16f, -0.26f}, {0.12f, 0.14f, 0.04f}, gold);
    Shape(f, "Belt", P::Cylinder, {0, 0.74f, 0}, {0.68f, 0.08f, 0.54f}, Paint("PolicemanBand", {0.05f, 0.05f, 0.05f, 1}));
}

}  // namespace

// Adds the look's parts to the figure and removes nothing, so the caller should pass one without a
// body. An index outside the range leaves the figure as it was.
void BuildExclusiveSkin(SceneObject& figure, int index) {
    using Builder = void (*)(SceneObject&);
    // The position in this table is the index: 0 is Rocker, 14 is Policeman. Reordering changes
    // which look an index means. Too many entries fail to compile, but a count raised without a
    // new builder leaves a null pointer that the check below lets through.
    static constexpr Builder kBuilders[kExclusiveSkinCount] = {Rocker, Knight, Soldier, Samurai,  Spy,      Astronaut, Superhero, Vampire,
                                                               Monk,   Druid,  Dj,      MetalMan, WingsMan, Pirate,    Policeman};
    if (index >= 0 && index < kExclusiveSkinCount) kBuilders[index](figure);
}

}  // namespace game::content
