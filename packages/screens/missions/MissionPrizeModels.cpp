/*
 * Builds the model of the diamond prize in code and registers it among the products' models. The
 * builder lays out a glow, an icon and a count inside a 200 by 200 root, then adds a hidden
 * diamond as the pattern for the flight. The components on the root are wired to those children,
 * so the children have to be made first. Registration must come before anything looks the model up
 * by name.
 */
#include "packages/screens/missions/MissionPrizeModels.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "packages/screens/currency/DiamondFlightManager.h"
#include "packages/screens/layout/ScreenSprites.h"
#include "packages/screens/missions/RewardForMission.h"
#include "packages/screens/shop/Product.h"

namespace packages::screens::missions {
namespace {

// Reuses a RectTransform that is already there, so it works for the root as well as for newly
// created children.
engine::ui::RectTransform& Place(engine::SceneObject& object, engine::Vec2 position, engine::Vec2 size) {
    auto* rect = object.GetComponent<engine::ui::RectTransform>();
    if (rect == nullptr) rect = &object.AddComponent<engine::ui::RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return *rect;
}

engine::ui::Image& Picture(engine::SceneObject& object, const char* sprite, engine::Color color) {
    auto& image = object.AddComponent<engine::ui::Image>();
    image.sprite = ScreenSprites::Get().Sprite(sprite);
    image.color = color;
    // The picture takes no pointer hits, so it can't block a button it overlaps.
    image.raycastTarget = false;
    return image;
}

void BuildDiamondPrize(engine::SceneObject& root) {
    Place(root, {0, 0}, {200, 200});
    // The flight's anchor comes first among the model parent's children, so it is made by the slot.
    engine::SceneObject& glow = engine::ui::CreateUIObject("Glow", &root);
    Place(glow, {0, 8}, {190, 190});
    Picture(glow, "soft", {1, 0.9f, 0.45f, 0.55f});
    engine::SceneObject& icon = engine::ui::CreateUIObject("Icon", &root);
    Place(icon, {0, 18}, {120, 120});
    Picture(icon, "diamond", engine::Color::White());
    engine::SceneObject& count = engine::ui::CreateUIObject("Count", &root);
    Place(count, {0, -62}, {200, 60});
    // The "0" is only a starting text; the reward component below receives this text as its
    // _count.
    auto& text = count.AddComponent<engine::ui::Text>("0");
    text.SetFontSize(46);
    text.SetBold(true);
    text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text.color = {0.23f, 0.28f, 0.4f, 1};
    text.raycastTarget = false;
    engine::SceneObject& prefab = engine::ui::CreateUIObject("DiamondIcon", &root);
    Place(prefab, {0, 0}, {64, 64});
    Picture(prefab, "diamond", engine::Color::White());
    prefab.AddComponent<FlyingDiamond>()._StartSize = {0.8f, 1.2f};
    // Hidden because it serves as the pattern for flying diamonds and is not part of the visible
    // prize.
    prefab.SetActive(false);
    auto& flights = root.AddComponent<DiamondFlightManager>();
    flights._diamondPrefab = &prefab;
    root.AddComponent<RewardForMission>()._count = &text;
}

}  // namespace

void RegisterMissionPrizeModels() {
    // Hands over the builder function under the model's name rather than a finished object.
    engine::Resources::Register(Product::ModelFolder, engine::Template{DiamondPrizeModelName, BuildDiamondPrize});
}

}  // namespace packages::screens::missions
