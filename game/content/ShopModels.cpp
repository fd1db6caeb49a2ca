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

// A part built where it sits on the figure, moved so its middle is at the pivot.
engine::Template Part(const char* kind, int index, float middle, void (*build)(engine::SceneObject&, int)) {
    return {ShopModelName(kind, index + 1), [=](engine::SceneObject& root) {
                engine::SceneObject& model = root.CreateChild("Model");
                model.SetLocalPosition({0, -middle, 0});
                build(model, index);
            }};
}

}  // namespace

std::string ShopModelName(const char* kind, int number) {
    char name[32];
    std::snprintf(name, sizeof name, "%s-%02d", kind, number);
    return name;
}

void RegisterShopModels() {
    using engine::Resources;
    for (int i = 0; i < kBladeSkinCount; ++i) {
        Resources::Register(ShopModelsFolder, {ShopModelName("Blade", i + 1), [i](engine::SceneObject& root) { BuildBladeModel(root, i); }});
    }
    for (int i = 0; i < kHatCount; ++i) Resources::Register(ShopModelsFolder, Part("Hat", i, 2.05f, BuildHat));
    for (int i = 0; i < kHeadCount; ++i) Resources::Register(ShopModelsFolder, Part("Head", i, 1.72f, BuildHead));
    for (int i = 0; i < kBodyCount; ++i) Resources::Register(ShopModelsFolder, Part("Body", i, 0.8f, BuildBody));
    for (int i = 0; i < kExclusiveSkinCount; ++i) Resources::Register(ShopModelsFolder, Part("Skin", i, 1.05f, BuildExclusiveSkin));
}

void RegisterLookReceivers() {
    using packages::character_shop::SkinPartReceiver;
    using packages::screens::ProductListeners;
    ProductListeners::Register("SkinPartReceiver", "UpdatePlayerHatComponent", SkinPartReceiver::UpdatePlayerHatComponent);
    ProductListeners::Register("SkinPartReceiver", "UpdatePlayerHeadComponent", SkinPartReceiver::UpdatePlayerHeadComponent);
    ProductListeners::Register("SkinPartReceiver", "UpdatePlayerBodyComponent", SkinPartReceiver::UpdatePlayerBodyComponent);
    ProductListeners::Register("SkinPartReceiver", "UpdatePlayerExclusiveComponent", SkinPartReceiver::UpdatePlayerExclusiveComponent);
    ProductListeners::Register("ProductScinSeter", "SetScin", level::ProductScinSeter::SetScin);
}

}  // namespace game::content
