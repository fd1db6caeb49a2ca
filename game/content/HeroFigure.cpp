/*
 * Builds the hero's visible figures under one tagged root and records them for the skin components
 * to switch. Every body, head, hat and exclusive look is created up front, and choices are shown
 * or hidden by their active flag. The lists keep creation order, so an index in a list equals the
 * number passed to the builder.
 */
#include "game/content/HeroFigure.h"

#include <string>

#include "game/content/HeroLooks.h"
#include "packages/character-shop/CustomGameState.h"
#include "packages/character-shop/PlayerSkinController.h"

namespace game::content {

namespace {

using packages::character_shop::PartList;

// Parts `<prefix>_<i>`, the first one shown.
PartList Parts(engine::SceneObject& figure, const char* prefix, int count, void (*build)(engine::SceneObject&, int)) {
    PartList parts;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& part = figure.CreateChild(std::string(prefix) + "_" + std::to_string(i));
        build(part, i);
        // Only index 0 starts active; a count of zero would give an empty list.
        part.SetActive(i == 0);
        parts.emplace_back(&part);
    }
    return parts;
}

engine::SceneObject& Figure(engine::SceneObject& root, const char* name) {
    engine::SceneObject& figure = root.CreateChild(name);
    // Turned towards the camera, a little into the run.
    figure.SetLocalEulerAngles({0, -30, 0});
    return figure;
}

}  // namespace

engine::SceneObject& BuildHeroFigure(engine::SceneObject& hero, float feet) {
    engine::SceneObject& root = hero.CreateChild(PlayerSkinName);
    root.SetTag(PlayerSkinTag);
    // The offset is in the hero's space and is not enlarged by the root's own scale: feet = 0.1
    // puts the root at exactly -0.1.
    root.SetLocalPosition({0, -feet, 0});
    // A little larger than the capsule it stands for, so it reads from the camera's distance.
    root.SetLocalScale({1.4f, 1.4f, 1.4f});

    engine::SceneObject& standard = Figure(root, DefaultSkinName);
    auto& parts = standard.AddComponent<packages::character_shop::PlayerSkinController>();
    parts.bodies = Parts(standard, "Body", kBodyCount, BuildBody);
    parts.heads = Parts(standard, "Head", kHeadCount, BuildHead);
    parts.hats = Parts(standard, "Hat", kHatCount, BuildHat);

    engine::SceneObject& exclusive = Figure(root, ExclusiveSkinName);
    auto& looks = exclusive.AddComponent<packages::character_shop::PlayerSkinController>();
    PartList skins;
    for (int i = 0; i < kExclusiveSkinCount; ++i) {
        // The name table is read by the same index, so it needs at least kExclusiveSkinCount
        // entries.
        engine::SceneObject& look = exclusive.CreateChild(kExclusiveSkinNames[static_cast<std::size_t>(i)]);
        BuildExclusiveSkin(look, i);
        look.SetActive(i == 0);
        skins.emplace_back(&look);
    }
    looks.exclusiveSkins = std::move(skins);
    // Hides the whole figure while its first look stays marked active, so switching the figure on
    // shows that look at once.
    exclusive.SetActive(false);

    auto& state = root.AddComponent<packages::character_shop::CustomGameState>();
    state.defaultPlayerSkin = standard;
    state.exclusivePlayerSkin = exclusive;
    return root;
}

}  // namespace game::content
