/*
 * Registers the preview models of the shop's products as templates in one resource folder, and
 * ties the products' selection events to the functions that change the hero's look. Models are
 * counted from 0 in the loops and by the build functions, but from 1 in their names, so index 0 of
 * the hats is "Hat-01".
 */
#include "game/content/ShopModels.h"

#include <cstdio>

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "game/content/BladePresets.h"
#include "game/content/HeroLooks.h"
#include "game/hero/ProductScin.h"
#include "packages/character-shop/SkinPartReceiver.h"
#include "packages/screens/shop/ProductListeners.h"

namespace game::content {

namespace {

// A part built where it sits on the figure, moved so its middle is at the pivot, grown so every kind
// fills a card alike, and turned a little to show its shape.
engine::Template Part(const char* kind, int index, float middle, float grow, void (*build)(engine::SceneObject&, int)) {
    // The lambda copies its values, because the template is built after this function has
    // returned.
    return {ShopModelName(kind, index + 1), [=](engine::SceneObject& root) {
                engine::SceneObject& turn = root.CreateChild("Turn");
                turn.SetLocalEulerAngles({12, -28, 0});
                turn.SetLocalScale({grow, grow, grow});
                engine::SceneObject& model = turn.CreateChild("Model");
                // The shift sits inside the scaled and turned parent, so it is in the part's own
                // units. For a hat, the point at height 2.05 moves to 0 and stays on the pivot
                // whatever the growth and the turn.
                model.SetLocalPosition({0, -middle, 0});
                build(model, index);
            }};
}

}  // namespace

std::string ShopModelName(const char* kind, int number) {
    char name[32];
    // Pads to two digits, so 3 gives "Hat-03". The text is cut to fit the buffer, at most 31
    // characters, so kinds must stay short.
    std::snprintf(name, sizeof name, "%s-%02d", kind, number);
    return name;
}

void RegisterShopModels() {
    using engine::Resources;
    for (int i = 0; i < kBladeSkinCount; ++i) {
        // Blades skip the Part helper and are registered without its shift, growth and turn.
        Resources::Register(ShopModelsFolder, {ShopModelName("Blade", i + 1), [i](engine::SceneObject& root) { BuildBladeModel(root, i); }});
    }
    // The two numbers are the height of the part's middle on the figure and its growth. They
    // belong to the shape the build function makes, so change them together with it.
    for (int i = 0; i < kHatCount; ++i) Resources::Register(ShopModelsFolder, Part("Hat", i, 2.05f, 2.2f, BuildHat));
    for (int i = 0; i < kHeadCount; ++i) Resources::Register(ShopModelsFolder, Part("Head", i, 1.75f, 2.0f, BuildHead));
    for (int i = 0; i < kBodyCount; ++i) Resources::Register(ShopModelsFolder, Part("Body", i, 0.8f, 1.25f, BuildBody));
    for (int i = 0; i < kExclusiveSkinCount; ++i) Resources::Register(ShopModelsFolder, Part("Skin", i, 1.05f, 0.85f, BuildExclusiveSkin));
}

void RegisterLookReceivers() {
    using packages::character_shop::SkinPartReceiver;
    using packages::screens::ProductListeners;
    // Each entry ties a type name and a method name to a static function, so no receiver object
    // has to exist when the entries are made.
    ProductListeners::Register("SkinPartReceiver", "UpdatePlayerHatComponent", SkinPartReceiver::UpdatePlayerHatComponent);
    ProductListeners::Register("SkinPartReceiver", "UpdatePlayerHeadComponent", SkinPartReceiver::UpdatePlayerHeadComponent);
    ProductListeners::Register("SkinPartReceiver", "UpdatePlayerBodyComponent", SkinPartReceiver::UpdatePlayerBodyComponent);
    ProductListeners::Register("SkinPartReceiver", "UpdatePlayerExclusiveComponent", SkinPartReceiver::UpdatePlayerExclusiveComponent);
    ProductListeners::Register("ProductScinSeter", "SetScin", level::ProductScinSeter::SetScin);
}

}  // namespace game::content
