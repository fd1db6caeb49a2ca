/*
 * Teaches the layout registry how to build the character shop's objects from JSON.
 * RegisterCharacterShopLayoutTypes() fills the shared registry with component factories, one
 * callable method and two animators, under text names that layout data refers to. A factory adds
 * its component, then overwrites defaults with the fields it finds. Links to other objects go
 * through Path(), which waits until the layout is built, and clicks go through listeners that hold
 * a Ref to the component and check it before use. Registration must come before a layout that uses
 * these names is built.
 */
#include "packages/character-shop/CharacterShopLayout.h"

#include <string>

#include "engine/render/animation/AnimationClip.h"
#include "engine/render/animation/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "packages/character-shop/ContentViewComponent.h"
#include "packages/character-shop/ExclusiveProductModel.h"
#include "packages/character-shop/ExclusiveProductRewardButton.h"
#include "packages/character-shop/GetMoreDiamondsComponent.h"
#include "packages/character-shop/GetMoreDiamondsController.h"
#include "packages/character-shop/PreviewStage.h"
#include "packages/character-shop/ProductModelComponent.h"
#include "packages/character-shop/ShopSoundsComponent.h"
#include "packages/character-shop/StoreCharacterPreView.h"
#include "packages/character-shop/StoreDataComponent.h"
#include "packages/character-shop/SwitchShelfType.h"
#include "packages/character-shop/UnlockRandomProduct.h"
#include "packages/character-shop/UnlockRewardProductComponent.h"
#include "packages/screens/SaleImageComponent.h"
#include "packages/screens/layout/LayoutRegistry.h"
#include "packages/screens/layout/ScreenLayout.h"
#include "packages/screens/shop/ProductCatalogue.h"

namespace packages::character_shop {

namespace {

using engine::Json;
using engine::SceneObject;
using screens::LayoutBuild;
using screens::layout::Field;

engine::Vec3 Vector3(const Json& value, engine::Vec3 fallback) {
    // All or nothing: [1, 2] and [1, "x", 3] both give the whole fallback, never a mixture.
    if (!value.is_array() || value.size() != 3) return fallback;
    for (const Json& v : value) {
        if (!v.is_number()) return fallback;
    }
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

// A field naming another object by path, handed to `set` once the layout is built.
template <typename T>
void Path(LayoutBuild& build, SceneObject& object, const Json& f, const char* key, T& owner,
          void (*set)(T&, SceneObject*)) {
    const std::string path = screens::layout::Text(f, key);
    // Without a path nothing is queued and the member keeps its default.
    if (path.empty()) return;
    // The setter runs later, so the owner is held by Ref and looked up again; if it has been
    // destroyed by then, the link is dropped. `set` is a plain function pointer, so the lambdas
    // passed for it capture nothing and get the owner as an argument.
    const engine::Ref<T> ref(&owner);
    build.Reference(object, path, [ref, set](SceneObject* target) {
        if (T* o = ref.Get()) set(*o, target);
    });
}

// Lets setters take a path that led to no object, or to one without a Text: both give null.
engine::ui::Text* TextOf(SceneObject* target) { return target ? target->GetComponent<engine::ui::Text>() : nullptr; }

// A ring of four states: two resting ones that hold the group's alpha at 1 or 0, and two fades
// between them whose keys run from 0 to 0.3. The bool EnableBlueBackgroundBool picks the resting
// state; its name comes from ChangeBackgroundStyle, so it is not spelled out a second time here.
std::shared_ptr<const engine::AnimatorController> BlueBackgroundAnimator() {
    auto c = std::make_shared<engine::AnimatorController>();
    // Starts true, in step with the blue state; starting false would meet the condition for
    // leaving Blue at once.
    c->AddBool(ChangeBackgroundStyle::EnableBlueBackgroundBool, true);
    auto blue = std::make_shared<engine::AnimationClip>("Blue", true);
    blue->Float("", "groupAlpha", {{0, 1}, {1, 1}});
    auto toGold = std::make_shared<engine::AnimationClip>("ToGold");
    toGold->Float("", "groupAlpha", {{0, 1}, {0.3f, 0}});
    auto gold = std::make_shared<engine::AnimationClip>("Gold", true);
    gold->Float("", "groupAlpha", {{0, 0}, {1, 0}});
    auto toBlue = std::make_shared<engine::AnimationClip>("ToBlue");
    toBlue->Float("", "groupAlpha", {{0, 0}, {0.3f, 1}});
    c->AddState("Blue", blue);
    c->AddState("ToGold", toGold);
    c->AddState("Gold", gold);
    c->AddState("ToBlue", toBlue);
    using engine::AnimatorCondition;
    using engine::AnimatorTransition;
    c->AddTransition(AnimatorTransition::When("Blue", "ToGold", {AnimatorCondition::IfNot(ChangeBackgroundStyle::EnableBlueBackgroundBool)}));
    // The fades have no condition of their own and so cannot be reversed halfway: if the bool goes
    // false, then true again at 0.1 into ToGold, alpha still reaches 0, Gold is entered, and just
    // then ToBlue begins.
    c->AddTransition(AnimatorTransition::AfterExitTime("ToGold", "Gold"));
    c->AddTransition(AnimatorTransition::When("Gold", "ToBlue", {AnimatorCondition::If(ChangeBackgroundStyle::EnableBlueBackgroundBool)}));
    c->AddTransition(AnimatorTransition::AfterExitTime("ToBlue", "Blue"));
    return c;
}

// The factories share one pattern: the component is added first, and its current member value
// usually serves as the fallback for a field, so defaults stay in the component classes and a
// layout lists just what differs. The registered strings are what layout data must spell, so
// renaming a class does not rename them.
void RegisterComponents(screens::LayoutRegistry& registry) {
    namespace L = screens::layout;
    registry.AddComponent("StoreDataComponent", [](SceneObject& o, const Json&, LayoutBuild&) { o.AddComponent<StoreDataComponent>(); });
    registry.AddComponent("UnlockButtonsComponent", [](SceneObject& o, const Json&, LayoutBuild&) { o.AddComponent<UnlockButtonsComponent>(); });
    registry.AddComponent("ShopSoundsComponent", [](SceneObject& o, const Json&, LayoutBuild&) { o.AddComponent<ShopSoundsComponent>(); });
    registry.AddComponent("ContentViewComponent", [](SceneObject& o, const Json&, LayoutBuild&) { o.AddComponent<ContentViewComponent>(); });
    registry.AddComponent("ContentExclusiveViewComponent", [](SceneObject& o, const Json& f, LayoutBuild&) {
        auto& view = o.AddComponent<ContentExclusiveViewComponent>();
        // An entry that is not text becomes an empty name instead of being skipped, so later names
        // keep their positions: ["A", 5, "B"] gives "A", "", "B".
        for (const Json& name : Field(f, "names")) view.exclusiveProductNames.push_back(name.is_string() ? name.get<std::string>() : "");
    });
    registry.AddComponent("SwitchShelfType", [](SceneObject& o, const Json& f, LayoutBuild& build) {
        auto& tabs = o.AddComponent<SwitchShelfType>();
        tabs.activeButtonColor = L::Colour(Field(f, "activeColor"), tabs.activeButtonColor);
        tabs.inactiveButtonColor = L::Colour(Field(f, "inactiveColor"), tabs.inactiveButtonColor);
        tabs.productContainerName = L::Text(f, "productContainerName", tabs.productContainerName);
        // The hint may be an object that does not exist yet at this point, so the pointer is
        // filled in when the layout is complete.
        Path<SwitchShelfType>(build, o, f, "exclusiveHint", tabs, [](SwitchShelfType& t, SceneObject* s) { t.exclusiveTextHint = s; });
    });
    registry.AddComponent("ChangeBackgroundStyle", [](SceneObject& o, const Json& f, LayoutBuild& build) {
        auto& style = o.AddComponent<ChangeBackgroundStyle>();
        style.blueShadow = L::Colour(Field(f, "blueShadow"), style.blueShadow);
        style.goldShadow = L::Colour(Field(f, "goldShadow"), style.goldShadow);
        Path<ChangeBackgroundStyle>(build, o, f, "blueBackground", style, [](ChangeBackgroundStyle& s, SceneObject* t) { s.blueBackground = t; });
        Path<ChangeBackgroundStyle>(build, o, f, "goldBackground", style, [](ChangeBackgroundStyle& s, SceneObject* t) { s.goldBackground = t; });
        Path<ChangeBackgroundStyle>(build, o, f, "shadow", style, [](ChangeBackgroundStyle& s, SceneObject* t) { s.shadow = t; });
    });
    registry.AddComponent("ProductModelComponent", [](SceneObject& o, const Json& f, LayoutBuild&) {
        auto& card = o.AddComponent<ProductModelComponent>();
        // This field and the next two fall back to fixed values, not to the member's own; cards
        // that leave out productId all get 0, so a layout has to give each card its id.
        card.productId = L::Integer(f, "productId", 0);
        card.exclusiveProduct = L::Flag(f, "exclusive", false);
        card.normalizePosition = L::Number(f, "normalizePosition", 0);
        card.lockedLook.color = L::Colour(Field(f, "lockedColor"), card.lockedLook.color);
        card.productActiveSprite.color = L::Colour(Field(f, "activeColor"), card.productActiveSprite.color);
        card.productSelectedSprite.color = L::Colour(Field(f, "selectedColor"), card.productSelectedSprite.color);
        const engine::Ref<ProductModelComponent> ref(&card);
        // The button is looked for now, not when the layout is done, so it has to be on the object
        // already; without one the card is built but gets no click listener.
        if (auto* button = o.GetComponent<engine::ui::Button>()) {
            button->onClick.AddListener([ref] {
                if (ProductModelComponent* c = ref.Get()) c->OnClick();
            });
        }
    });
    registry.AddComponent("ExclusiveProductModel", [](SceneObject& o, const Json& f, LayoutBuild& build) {
        auto& exclusive = o.AddComponent<ExclusiveProductModel>();
        // The path names an object, but the member needs its Text component, hence TextOf().
        Path<ExclusiveProductModel>(build, o, f, "nameText", exclusive,
                                    [](ExclusiveProductModel& e, SceneObject* t) { e.exclusiveProductNameText = TextOf(t); });
    });
    registry.AddComponent("ExclusiveProductRewardButton", [](SceneObject& o, const Json& f, LayoutBuild& build) {
        auto& reward = o.AddComponent<ExclusiveProductRewardButton>();
        reward._getRewardProductExclusivePrefs = L::Text(f, "prefix", reward._getRewardProductExclusivePrefs);
        reward.maxRewardCount = L::Integer(f, "maxRewardCount", reward.maxRewardCount);
        Path<ExclusiveProductRewardButton>(build, o, f, "countText", reward,
                                           [](ExclusiveProductRewardButton& r, SceneObject* t) { r.rewardCountText = TextOf(t); });
        Path<ExclusiveProductRewardButton>(build, o, f, "adsOff", reward, [](ExclusiveProductRewardButton& r, SceneObject* t) { r.adsOffImage = t; });
        // The listener belongs to the button, not to this component, so it carries a Ref and does
        // nothing once the component is gone.
        const engine::Ref<ExclusiveProductRewardButton> ref(&reward);
        if (auto* button = o.GetComponent<engine::ui::Button>()) {
            button->onClick.AddListener([ref] {
                if (ExclusiveProductRewardButton* r = ref.Get()) r->ShowRewardVideo();
            });
        }
    });
    registry.AddComponent("UnlockRandomProduct", [](SceneObject& o, const Json& f, LayoutBuild&) {
        auto& unlock = o.AddComponent<UnlockRandomProduct>();
        unlock.activeColorButton = L::Colour(Field(f, "activeColor"), unlock.activeColorButton);
        unlock.inactiveColorButton = L::Colour(Field(f, "inactiveColor"), unlock.inactiveColorButton);
        const engine::Ref<UnlockRandomProduct> ref(&unlock);
        if (auto* button = o.GetComponent<engine::ui::Button>()) {
            button->onClick.AddListener([ref] {
                if (UnlockRandomProduct* u = ref.Get()) u->UnlockRandom();
            });
        }
    });
    registry.AddComponent("UnlockRewardProductComponent", [](SceneObject& o, const Json& f, LayoutBuild& build) {
        auto& reward = o.AddComponent<UnlockRewardProductComponent>();
        reward.secondsToWait = L::Number(f, "secondsToWait", reward.secondsToWait);
        Path<UnlockRewardProductComponent>(build, o, f, "activeText", reward,
                                           [](UnlockRewardProductComponent& r, SceneObject* t) { r.activeButtonText = TextOf(t); });
        Path<UnlockRewardProductComponent>(build, o, f, "timerText", reward,
                                           [](UnlockRewardProductComponent& r, SceneObject* t) { r.timerButtonText = TextOf(t); });
        const engine::Ref<UnlockRewardProductComponent> ref(&reward);
        if (auto* button = o.GetComponent<engine::ui::Button>()) {
            button->onClick.AddListener([ref] {
                if (UnlockRewardProductComponent* r = ref.Get()) r->RewardButtonClick();
            });
        }
    });
    registry.AddComponent("GetMoreDiamondsComponent", [](SceneObject& o, const Json& f, LayoutBuild& build) {
        // The reward table, by its name in the catalogue file.
        SceneObject& table = o.CreateChild("DiamondsToGet");
        // The controller lives on a child object made here, so the object that carries
        // GetMoreDiamondsComponent gains a child that its layout entry does not list.
        auto& costs = table.AddComponent<GetMoreDiamondsController>();
        const std::string name = L::Text(f, "table", "GetMoreDiamonds");
        // A missing table and an empty one are treated alike: the problem is recorded against this
        // object, the controller keeps its own costs and building goes on.
        if (const std::vector<int>* entries = screens::GameCatalogue().Table(name); entries && !entries->empty()) {
            costs._costs = *entries;
        } else {
            build.Problem(o, "GetMoreDiamondsComponent: no table \"" + name + "\" in the catalogue");
        }
        auto& more = o.AddComponent<GetMoreDiamondsComponent>();
        // The component is given the child object rather than the controller, so the controller
        // must stay on that object.
        more.diamondsToGetController = table;
        more.textNumberActive = L::Colour(Field(f, "activeColor"), more.textNumberActive);
        more.textNumberNotActive = L::Colour(Field(f, "inactiveColor"), more.textNumberNotActive);
    });
    registry.AddComponent("CheckerNetwork", [](SceneObject& o, const Json&, LayoutBuild&) { o.AddComponent<CheckerNetwork>(); });
    registry.AddComponent("ScrollData", [](SceneObject& o, const Json&, LayoutBuild&) {
        // The scroll view comes with ScrollData, limited to sideways movement, so a layout need
        // not add one itself.
        auto& scroll = o.AddComponent<engine::ui::ScrollRect>();
        scroll.vertical = false;
        o.AddComponent<ScrollData>();
    });
    registry.AddComponent("PreviewStage", [](SceneObject& o, const Json& f, LayoutBuild&) {
        auto& stage = o.AddComponent<PreviewStage>();
        stage.textureSize = L::Integer(f, "textureSize", stage.textureSize);
        // Vector fields go through Vector3(), so a malformed array leaves the default lookAt
        // whole.
        stage.lookAt = Vector3(Field(f, "lookAt"), stage.lookAt);
        stage.distance = L::Number(f, "distance", stage.distance);
        stage.fieldOfView = L::Number(f, "fieldOfView", stage.fieldOfView);
    });
    registry.AddComponent("StoreCharacterPreView", [](SceneObject& o, const Json& f, LayoutBuild&) {
        auto& preview = o.AddComponent<StoreCharacterPreView>();
        preview.characterScale = Vector3(Field(f, "scale"), preview.characterScale);
        // JSON holds Euler angles and the member a quaternion, so the member does not serve as
        // fallback: a missing or malformed rotation sets zero angles, replacing whatever the
        // component started with.
        preview.characterRotation = engine::Quat::Euler(Vector3(Field(f, "rotation"), {0, 0, 0}));
        preview.characterModelTag = L::Text(f, "tag", preview.characterModelTag);
        preview.characterLayer = L::Integer(f, "layer", preview.characterLayer);
    });
    registry.AddComponent("CharacterShopRotate", [](SceneObject& o, const Json& f, LayoutBuild&) {
        auto& rotate = o.AddComponent<CharacterShopRotate>();
        rotate.speedRotate = L::Number(f, "speedRotate", rotate.speedRotate);
    });
    registry.AddComponent("SaleImageComponent", [](SceneObject& o, const Json& f, LayoutBuild& build) {
        auto& sale = o.AddComponent<screens::SaleImageComponent>();
        sale.maxLevelCompleted = L::Integer(f, "maxLevelCompleted", sale.maxLevelCompleted);
        Path<screens::SaleImageComponent>(build, o, f, "saleImage", sale, [](screens::SaleImageComponent& s, SceneObject* t) { s.saleImage = t; });
    });
}

}  // namespace

void RegisterCharacterShopLayoutTypes() {
    screens::LayoutRegistry& registry = screens::LayoutRegistry::Instance();
    RegisterComponents(registry);
    // Lets layout data call ChangeProducts with a text argument: "2" becomes 2, while empty or
    // non-numeric text becomes 0. A target without SwitchShelfType is ignored.
    registry.AddMethod("SwitchShelfType.ChangeProducts", [](SceneObject& target, const std::string& argument) {
        if (auto* tabs = target.GetComponent<SwitchShelfType>()) tabs->ChangeProducts(std::atoi(argument.c_str()));
    });
    // Functions are registered, not finished controllers, so neither animator is built by these
    // two calls themselves.
    registry.AddAnimator("ProductCard", [] { return ProductModelComponent::CardAnimator(); });
    registry.AddAnimator("BlueBackground", BlueBackgroundAnimator);
    ProductModelComponent::RegisterAnimationEvents();
}

}  // namespace packages::character_shop
