/*
 * Builds hats, heads and bodies for a figure out of primitive shapes, picked by index. BuildHat,
 * BuildHead and BuildBody add their shapes to the object they are given, and the default branch
 * takes every index outside 0 to 7, negative ones included, so no index is left without a look.
 * Heights are measured from the figure's origin in all three and the face looks towards -z, so the
 * sets fit together when their parents share an origin. A paint name that comes up more than once
 * carries the same colour each time; change such entries together.
 */
#include <cmath>

#include "game/content/FigureKit.h"
#include "game/content/HeroLooks.h"

namespace game::content {

using namespace figure;

namespace {

using P = PrimitiveType;

// A round crown with a brim, the shape most hats share.
void CrownAndBrim(engine::SceneObject& hat, const engine::MaterialPtr& crown, const engine::MaterialPtr& brim, Vec3 crownSize,
                  float brimWidth, float crownY = 2.02f) {
    // crownY is the crown's middle, so a taller crown needs a higher value to stand on the brim.
    // The top hat's 0.62 around 2.28 starts at 1.97, just inside a brim that ends at 1.98.
    Shape(hat, "Crown", P::Cylinder, {0, crownY, 0.02f}, crownSize, crown);
    Shape(hat, "Brim", P::Cylinder, {0, 1.96f, 0.02f}, {brimWidth, 0.04f, brimWidth}, brim);
}

void Hair(engine::SceneObject& head, const engine::MaterialPtr& hair, float height = 0.44f) {
    // The hair's centre lies 0.05 behind the middle of the head, which keeps its bulk away from
    // the face.
    Shape(head, "Hair", P::Sphere, {0, 1.86f, 0.05f}, {0.78f, height, 0.72f}, hair);
}

void BodyWith(engine::SceneObject& body, const engine::MaterialPtr& shirt, const engine::MaterialPtr& trousers,
              const engine::MaterialPtr& shoes, const engine::MaterialPtr& sleeves) {
    // The sleeves go in second here, ahead of the trousers, unlike in the parameter list. The
    // paints share one type, so a swapped pair would still compile. The last paint is the light
    // skin for every body, whichever head is worn with it.
    StandardBody(body, {shirt, sleeves, trousers, shoes, SkinLight()});
}

}  // namespace

void BuildHat(engine::SceneObject& hat, int index) {
    switch (index) {
        case 0: {  // the red cap
            Shape(hat, "Crown", P::Sphere, {0, 1.92f, 0.02f}, {0.78f, 0.5f, 0.74f}, Paint("HatRed", {0.96f, 0.22f, 0.2f, 1}));
            Shape(hat, "Peak", P::Cylinder, {0, 1.9f, -0.3f}, {0.52f, 0.05f, 0.4f}, Paint("HatRedDark", {0.82f, 0.14f, 0.14f, 1}));
            break;
        }
        case 1: {  // a black top hat with a red band
            const auto& black = Paint("HatBlack", {0.1f, 0.1f, 0.12f, 1});
            CrownAndBrim(hat, black, black, {0.56f, 0.62f, 0.56f}, 0.9f, 2.28f);
            // The band is 0.02 wider than the crown, so it shows around it instead of being hidden
            // inside.
            Shape(hat, "Band", P::Cylinder, {0, 2.06f, 0.02f}, {0.58f, 0.1f, 0.58f}, Paint("HatBand", {0.85f, 0.1f, 0.15f, 1}));
            break;
        }
        case 2: {  // a brown cowboy hat
            const auto& leather = Paint("HatLeather", {0.55f, 0.34f, 0.16f, 1});
            CrownAndBrim(hat, leather, leather, {0.5f, 0.3f, 0.56f}, 1.2f, 2.1f);
            for (const float side : {-1.0f, 1.0f}) {
                // The curls straddle the brim's edge: the brim reaches 0.6 to each side, and a
                // curl covers 0.48 to 0.62.
                Shape(hat, "Curl", P::Cylinder, {0.55f * side, 2.0f, 0.02f}, {0.14f, 0.1f, 0.7f}, leather);
            }
            break;
        }
        case 3: {  // a golden crown with gems
            const auto& gold = Paint("HatGold", {1.0f, 0.8f, 0.2f, 1});
            Shape(hat, "Ring", P::Cylinder, {0, 2.04f, 0}, {0.62f, 0.2f, 0.62f}, gold);
            for (int i = 0; i < 5; ++i) {
                // Steps of 1.2566 radians are a fifth of a turn, and the start at -1.5708 is a
                // quarter turn back. Point 0 therefore lands at x = 0, z = -0.28, at the front
                // above the gem.
                const float a = static_cast<float>(i) * 1.2566f - 1.5708f;
                const Vec3 at{0.28f * std::cos(a), 2.2f, 0.28f * std::sin(a)};
                Shape(hat, "Point", P::Sphere, at, {0.12f, 0.16f, 0.12f}, gold);
            }
            // The ring is 0.62 wide, so z = -0.31 sets the gem right on its front edge, half sunk
            // in.
            Shape(hat, "Gem", P::Sphere, {0, 2.04f, -0.31f}, {0.1f, 0.1f, 0.05f}, Glow("GemRed", {0.95f, 0.1f, 0.25f, 1}));
            break;
        }
        case 4: {  // a green beanie with a pompom
            const auto& wool = Paint("HatWoolGreen", {0.2f, 0.7f, 0.35f, 1});
            Shape(hat, "Cap", P::Sphere, {0, 1.93f, 0.02f}, {0.8f, 0.56f, 0.76f}, wool);
            Shape(hat, "Rim", P::Cylinder, {0, 1.86f, 0.02f}, {0.8f, 0.12f, 0.76f}, Paint("HatWoolWhite", {0.95f, 0.95f, 0.92f, 1}));
            Shape(hat, "Pompom", P::Sphere, {0, 2.24f, 0.02f}, {0.2f, 0.2f, 0.2f}, Paint("HatWoolWhite", {0.95f, 0.95f, 0.92f, 1}));
            break;
        }
        case 5: {  // a viking helmet with horns
            Shape(hat, "Dome", P::Sphere, {0, 1.92f, 0.02f}, {0.8f, 0.56f, 0.76f}, Paint("HatIron", {0.55f, 0.57f, 0.62f, 1}));
            const auto& horn = Paint("HatHorn", {0.96f, 0.92f, 0.78f, 1});
            for (const float side : {-1.0f, 1.0f}) {
                // The side flips both the place and the tilt, so the horns mirror each other and
                // both lean outwards.
                Shape(hat, "Horn", P::Capsule, {0.46f * side, 2.12f, 0.02f}, {0.12f, 0.44f, 0.12f}, horn, {0, 0, -40 * side});
            }
            break;
        }
        case 6: {  // a striped party cone
            const auto& pink = Paint("HatPink", {1.0f, 0.4f, 0.7f, 1});
            const auto& yellow = Paint("HatYellow", {1.0f, 0.88f, 0.25f, 1});
            for (int i = 0; i < 5; ++i) {
                // Widths run 0.5, 0.41, 0.32, 0.23, 0.14, and the step up equals a tier's height
                // of 0.12, so the tiers stack without gaps. The width bounds the count: a seventh
                // tier would come out at -0.04. Moving the top tier means moving the tassel at
                // 2.64 too.
                const float w = 0.5f - 0.09f * static_cast<float>(i);
                Shape(hat, "Tier", P::Cylinder, {0, 2.02f + 0.12f * static_cast<float>(i), 0.02f}, {w, 0.12f, w}, i % 2 ? yellow : pink);
            }
            Shape(hat, "Tassel", P::Sphere, {0, 2.64f, 0.02f}, {0.14f, 0.14f, 0.14f}, yellow);
            break;
        }
        case 7: {  // a white chef's hat
            const auto& cloth = Paint("HatChef", {0.98f, 0.98f, 0.98f, 1});
            Shape(hat, "Band", P::Cylinder, {0, 2.02f, 0.02f}, {0.62f, 0.2f, 0.62f}, cloth);
            Shape(hat, "Puff", P::Sphere, {0, 2.3f, 0.02f}, {0.84f, 0.5f, 0.84f}, cloth);
            break;
        }
        default: {  // a propeller cap
            Shape(hat, "Cap", P::Sphere, {0, 1.92f, 0.02f}, {0.78f, 0.5f, 0.74f}, Paint("HatBlue", {0.2f, 0.45f, 0.95f, 1}));
            const auto& yellow = Paint("HatYellow", {1.0f, 0.88f, 0.25f, 1});
            Shape(hat, "Stem", P::Cylinder, {0, 2.2f, 0.02f}, {0.05f, 0.14f, 0.05f}, yellow);
            Shape(hat, "Blade", P::Cube, {0, 2.28f, 0.02f}, {0.8f, 0.03f, 0.12f}, Paint("HatPropeller", {0.95f, 0.25f, 0.2f, 1}), {0, 30, 0});
            break;
        }
    }
}

// Each case calls Face first for the skin and eyes and then adds its extras around it. The skin
// picked here colours the head's shapes only, since BodyWith keeps to the light skin.
void BuildHead(engine::SceneObject& head, int index) {
    const auto& eyes = EyeDark();
    switch (index) {
        case 0:
            Face(head, SkinLight(), eyes);
            break;
        case 1:  // brown skin, black curls
            Face(head, Paint("SkinBrown", {0.62f, 0.42f, 0.28f, 1}), eyes);
            for (int i = 0; i < 6; ++i) {
                // Six steps of 1.047 radians, 60 degrees each, close the ring of curls. Neighbours
                // are at most 0.26 apart, the width of a curl, so no gap opens between them.
                const float a = static_cast<float>(i) * 1.047f;
                Shape(head, "Curl", P::Sphere, {0.26f * std::cos(a), 1.95f, 0.06f + 0.24f * std::sin(a)}, {0.26f, 0.22f, 0.26f},
                      Paint("HairBlack", {0.08f, 0.07f, 0.07f, 1}));
            }
            break;
        case 2:  // blond with blue eyes
            Face(head, SkinLight(), Glow("EyeBlue", {0.1f, 0.35f, 0.9f, 1}));
            Hair(head, Paint("HairBlond", {0.98f, 0.85f, 0.4f, 1}));
            break;
        case 3:  // dark skin, full beard
            Face(head, Paint("SkinDark", {0.4f, 0.26f, 0.17f, 1}), eyes);
            Shape(head, "Beard", P::Sphere, {0, 1.54f, -0.14f}, {0.62f, 0.36f, 0.46f}, Paint("HairBlack", {0.08f, 0.07f, 0.07f, 1}));
            break;
        case 4:  // red hair with a ponytail
            Face(head, Paint("SkinPale", {1.0f, 0.88f, 0.8f, 1}), eyes);
            Hair(head, Paint("HairRed", {0.86f, 0.3f, 0.1f, 1}));
            Shape(head, "Ponytail", P::Capsule, {0, 1.64f, 0.4f}, {0.2f, 0.5f, 0.2f}, Paint("HairRed", {0.86f, 0.3f, 0.1f, 1}), {30, 0, 0});
            break;
        // The braces are needed because this case declares a local reference: without them the
        // jumps to the later labels would cross its initialisation, which C++ rejects.
        case 5: {  // glasses
            Face(head, Paint("SkinTan", {0.86f, 0.64f, 0.46f, 1}), eyes);
            const auto& frame = Paint("GlassesFrame", {0.1f, 0.1f, 0.1f, 1});
            for (const float side : {-1.0f, 1.0f}) {
                // A quarter turn about x points the cylinder's thin axis, 0.03, along z, so the
                // discs face forwards.
                Shape(head, "Lens", P::Cylinder, {0.14f * side, 1.74f, -0.35f}, {0.2f, 0.03f, 0.2f}, frame, {90, 0, 0});
            }
            // The lenses end 0.04 from the middle and the bridge reaches 0.05 each way, so it
            // overlaps both slightly.
            Shape(head, "Bridge", P::Cube, {0, 1.76f, -0.36f}, {0.1f, 0.03f, 0.03f}, frame);
            break;
        }
        case 6:  // green, with big eyes and an antenna
            Face(head, Paint("SkinGreen", {0.45f, 0.85f, 0.35f, 1}), eyes);
            for (const float side : {-1.0f, 1.0f}) {
                Shape(head, "EyeWhite", P::Sphere, {0.14f * side, 1.76f, -0.3f}, {0.2f, 0.22f, 0.08f}, Paint("EyeWhite", {1, 1, 1, 1}));
            }
            Shape(head, "Antenna", P::Cylinder, {0, 2.12f, 0}, {0.04f, 0.24f, 0.04f}, Paint("SkinGreen", {0.45f, 0.85f, 0.35f, 1}));
            // The bulb's lower edge, at 2.2, dips below the antenna's top at 2.24, which joins the
            // two.
            Shape(head, "Bulb", P::Sphere, {0, 2.26f, 0}, {0.12f, 0.12f, 0.12f}, Glow("BulbPink", {1, 0.3f, 0.6f, 1}));
            break;
        case 7:  // moustache and rosy cheeks
            Face(head, SkinLight(), eyes);
            Shape(head, "Moustache", P::Capsule, {0, 1.6f, -0.34f}, {0.34f, 0.1f, 0.06f}, Paint("HairBrown", {0.4f, 0.24f, 0.12f, 1}),
                  {0, 0, 90});
            for (const float side : {-1.0f, 1.0f}) {
                Shape(head, "Cheek", P::Sphere, {0.22f * side, 1.64f, -0.28f}, {0.12f, 0.08f, 0.04f}, Paint("Cheek", {1, 0.5f, 0.5f, 1}));
            }
            break;
        default:  // purple mohawk
            Face(head, Paint("SkinTan", {0.86f, 0.64f, 0.46f, 1}), eyes);
            for (int i = 0; i < 4; ++i) {
                // The spikes run from front to back, at z = -0.18, -0.04, 0.1 and 0.24. Each is
                // 0.12 deep on a step of 0.14, so a narrow gap keeps them apart.
                Shape(head, "Spike", P::Capsule, {0, 2.0f, -0.18f + 0.14f * static_cast<float>(i)}, {0.1f, 0.34f, 0.12f},
                      Paint("HairPurple", {0.6f, 0.2f, 0.9f, 1}));
            }
            break;
    }
}

// Each case dresses the standard body through BodyWith, and the clothes' details are then laid
// over it: negative z for the chest, positive z for the back. Details that overlap on the chest
// need different depths, or the one behind hides the other.
void BuildBody(engine::SceneObject& body, int index) {
    const auto& white = Paint("ClothWhite", {0.95f, 0.95f, 0.97f, 1});
    const auto& navy = Paint("ClothNavy", {0.17f, 0.2f, 0.38f, 1});
    switch (index) {
        case 0: {
            const auto& shirt = Paint("ShirtBlue", {0.16f, 0.52f, 0.98f, 1});
            BodyWith(body, shirt, navy, white, shirt);
            break;
        }
        case 1: {  // a red hoodie
            const auto& red = Paint("HoodieRed", {0.9f, 0.18f, 0.2f, 1});
            BodyWith(body, red, Paint("ClothGrey", {0.5f, 0.5f, 0.55f, 1}), white, red);
            Shape(body, "Pocket", P::Cube, {0, 0.86f, -0.25f}, {0.36f, 0.16f, 0.04f}, Paint("HoodieRedDark", {0.7f, 0.1f, 0.12f, 1}));
            Shape(body, "Hood", P::Sphere, {0, 1.34f, 0.22f}, {0.56f, 0.3f, 0.3f}, red);
            break;
        }
        case 2: {  // a striped sailor's shirt
            const auto& shirt = Paint("ShirtWhite", {0.96f, 0.96f, 0.96f, 1});
            BodyWith(body, shirt, Paint("ClothKhaki", {0.76f, 0.66f, 0.45f, 1}), navy, shirt);
            for (int i = 0; i < 3; ++i) {
                // The three stripes are hoops around the torso at heights 0.82, 0.99 and 1.16, so
                // they show from behind as well.
                Shape(body, "Stripe", P::Cylinder, {0, 0.82f + 0.17f * static_cast<float>(i), 0}, {0.66f, 0.06f, 0.52f},
                      Paint("StripeBlue", {0.1f, 0.25f, 0.7f, 1}));
            }
            break;
        }
        case 3: {  // a black suit with a red tie
            const auto& suit = Paint("SuitBlack", {0.12f, 0.12f, 0.14f, 1});
            BodyWith(body, suit, suit, Paint("ShoeBlack", {0.05f, 0.05f, 0.05f, 1}), suit);
            Shape(body, "Shirt", P::Cube, {0, 1.1f, -0.24f}, {0.2f, 0.36f, 0.04f}, white);
            // The tie's front is at z = -0.285 and the shirt's at -0.26, so the tie stays visible
            // on top of it.
            Shape(body, "Tie", P::Cube, {0, 1.02f, -0.27f}, {0.08f, 0.32f, 0.03f}, Paint("TieRed", {0.85f, 0.1f, 0.12f, 1}));
            break;
        }
        case 4: {  // a yellow raincoat
            const auto& coat = Paint("CoatYellow", {1.0f, 0.85f, 0.15f, 1});
            BodyWith(body, coat, Paint("ClothDenim", {0.25f, 0.4f, 0.7f, 1}), Paint("BootGreen", {0.15f, 0.45f, 0.2f, 1}), coat);
            Shape(body, "Hem", P::Cylinder, {0, 0.72f, 0}, {0.74f, 0.16f, 0.6f}, coat);
            break;
        }
        case 5: {  // orange overalls on a white shirt
            const auto& orange = Paint("OverallOrange", {1.0f, 0.5f, 0.1f, 1});
            // White is both shirt and sleeves here and orange the trousers; the bib and straps
            // below carry the orange up over the chest.
            BodyWith(body, white, orange, Paint("ShoeBrown", {0.35f, 0.2f, 0.1f, 1}), white);
            Shape(body, "Bib", P::Cube, {0, 0.96f, -0.22f}, {0.4f, 0.4f, 0.08f}, orange);
            for (const float side : {-1.0f, 1.0f}) {
                // The straps start at 1.05, below the bib's top edge at 1.16, and lie further back
                // than its front, so their lower ends disappear behind the bib.
                Shape(body, "Strap", P::Cube, {0.16f * side, 1.2f, -0.2f}, {0.07f, 0.3f, 0.06f}, orange);
            }
            break;
        }
        case 6: {  // sportswear
            const auto& red = Paint("SportRed", {0.9f, 0.15f, 0.15f, 1});
            BodyWith(body, white, red, red, white);
            Shape(body, "Stripe", P::Cube, {0, 1.0f, -0.25f}, {0.1f, 0.62f, 0.04f}, red);
            // A flattened gold sphere, set 0.02 further forward than the stripe so that it isn't
            // buried in it.
            Shape(body, "Number", P::Sphere, {0, 1.12f, -0.27f}, {0.18f, 0.18f, 0.04f}, Paint("SportGold", {1, 0.8f, 0.2f, 1}));
            break;
        }
        case 7: {  // a purple tank top and jeans
            const auto& top = Paint("TopPurple", {0.6f, 0.25f, 0.85f, 1});
            // Skin in place of the sleeve paint leaves the arms bare.
            BodyWith(body, top, Paint("ClothDenim", {0.25f, 0.4f, 0.7f, 1}), white, SkinLight());
            Shape(body, "Belt", P::Cylinder, {0, 0.72f, 0}, {0.66f, 0.08f, 0.52f}, Paint("BeltBrown", {0.35f, 0.2f, 0.1f, 1}));
            break;
        }
        default: {  // camouflage
            const auto& olive = Paint("CamoOlive", {0.4f, 0.48f, 0.22f, 1});
            const auto& dark = Paint("CamoDark", {0.22f, 0.28f, 0.12f, 1});
            BodyWith(body, olive, dark, Paint("ShoeBlack", {0.05f, 0.05f, 0.05f, 1}), olive);
            Shape(body, "Patch", P::Sphere, {-0.14f, 1.12f, -0.22f}, {0.24f, 0.18f, 0.1f}, dark);
            Shape(body, "Patch", P::Sphere, {0.16f, 0.88f, -0.22f}, {0.22f, 0.2f, 0.1f}, dark);
            // This patch has a positive z and so sits on the back, while the two above are on the
            // chest.
            Shape(body, "Patch", P::Sphere, {0.1f, 1.28f, 0.2f}, {0.26f, 0.16f, 0.1f}, dark);
            break;
        }
    }
}

}  // namespace game::content
