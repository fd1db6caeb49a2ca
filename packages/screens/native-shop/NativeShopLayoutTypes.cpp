/*
 * Teaches the layout system to build the native shop from data. Each registered component type has
 * a function that adds the component to an object, copies its plain fields from the JSON and asks
 * the build to resolve its references later, when the target objects exist. Named methods,
 * animators and animation events are registered as well, so layouts and clips can refer to them by
 * text. RegisterNativeShopLayoutTypes runs the groups once, and it has to run before a layout that
 * uses these names is built.
 */
#include "packages/screens/native-shop/NativeShopLayoutTypes.h"

#include <charconv>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/animation/AnimationEvents.h"
#include "engine/render/animation/AnimatorController.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "packages/screens/layout/LayoutRegistry.h"
#include "packages/screens/layout/ScreenLayout.h"
#include "packages/screens/native-shop/NativeShopComponent.h"
#include "packages/screens/native-shop/NativeShopDefaultButton.h"
#include "packages/screens/native-shop/NativeShopDefaultState.h"
#include "packages/screens/native-shop/NativeShopModelView.h"
#include "packages/screens/native-shop/NativeShopPopupGetButton.h"
#include "packages/screens/native-shop/NativeShopProductPreView.h"
#include "packages/screens/native-shop/NativeShopProductsInfo.h"
#include "packages/screens/native-shop/NativeShopRewardButton.h"
#include "packages/screens/native-shop/NativeShopRewardCrystalsText.h"
#include "packages/screens/native-shop/NativeShopRewardOpenCase.h"
#include "packages/screens/native-shop/NativeShopRewardProductState.h"
#include "packages/screens/native-shop/NativeShopRewardProductTitle.h"
#include "packages/screens/native-shop/NativeShopRewardProductWindow.h"
#include "packages/screens/native-shop/NativeShopRewardProductsInfo.h"
#include "packages/screens/native-shop/ShopStorageCharacterView.h"
#include "packages/screens/native-shop/ShopStorageProductsInitial.h"
#include "packages/screens/shop/PrizeDiamondsController.h"
#include "packages/screens/shop/ProductCatalogue.h"

namespace packages::screens::nativeshop {

namespace {

using engine::Json;
using engine::SceneObject;
using namespace shopstorage;

// A reference field: the component's handle gets the object at the path (or its component of the
// handle's type) once the whole layout is built.
template <typename T, typename C, typename Handle>
void Refer(SceneObject& object, const Json& fields, const char* key, T& component, Handle C::*field, LayoutBuild& build) {
    // An absent or empty path leaves the handle as it is, and no reference is requested. This
    // makes such fields optional in a layout.
    const std::string path = layout::Text(fields, key);
    if (path.empty()) return;
    // The callback runs after this function has returned, so it holds a handle instead of the C++
    // reference and checks it first. The component may have been destroyed in the meantime.
    const engine::Ref<T> ref(&component);
    build.Reference(object, path, [ref, field](SceneObject* target) {
        if (!ref || target == nullptr) return;
        // A handle to a SceneObject takes the target itself. For another handle type, the type
        // that its Get() points to names the component to look for on the target; if the target
        // lacks that component, the handle becomes empty.
        if constexpr (std::is_same_v<Handle, engine::Ref<SceneObject>>) {
            ref.Get()->*field = target;
        } else {
            ref.Get()->*field = target->GetComponent<std::remove_pointer_t<decltype((ref.Get()->*field).Get())>>();
        }
    });
}

// The list form of Refer, for fields such as nativeShopScreens. Its member pointer must belong to
// T itself, while Refer has a separate type C, so it also accepts a member that T inherits from a
// base class.
template <typename T, typename Handle>
void ReferList(SceneObject& object, const Json& fields, const char* key, T& component, std::vector<Handle> T::*field, LayoutBuild& build) {
    const Json& list = layout::Field(fields, key);
    // A missing key or a value that is not an array leaves the list as the component made it.
    if (!list.is_array()) return;
    (component.*field).resize(list.size());
    // The list already has its final size here, so each callback writes to its own slot whatever
    // order the references are resolved in. An entry that finds no target keeps its slot empty
    // instead of moving the later ones up. That matters for nativeShopScreens, where the index is
    // the segment number: if entry 0 is not found, entry 1 is still segment 1.
    const engine::Ref<T> ref(&component);
    for (std::size_t i = 0; i < list.size(); ++i) {
        build.Reference(object, list[i].is_string() ? list[i].get<std::string>() : "", [ref, field, i](SceneObject* target) {
            if (!ref || target == nullptr) return;
            if constexpr (std::is_same_v<Handle, engine::Ref<SceneObject>>) {
                (ref.Get()->*field)[i] = target;
            } else {
                (ref.Get()->*field)[i] = target->GetComponent<std::remove_pointer_t<decltype((ref.Get()->*field)[i].Get())>>();
            }
        });
    }
}

// Makes a member function without parameters callable by name. The text argument that comes with
// the call is ignored, and a target without a T component is passed over silently. A method that
// needs its argument, such as UpdateLastShopSegmentData, has to be registered by hand.
template <typename T>
void Method(const char* name, void (T::*fn)()) {
    LayoutRegistry::Instance().AddMethod(name, [fn](SceneObject& target, const std::string&) {
        if (auto* component = target.GetComponent<T>()) (component->*fn)();
    });
}

// Whole numbers only: an argument such as "1x" is refused rather than read as 1.
bool WholeNumber(const std::string& text, int& value) {
    // from_chars reads "1x" as 1 and stops at the x, so the test against the end is what refuses
    // it. An empty text, a leading space or plus sign and a number too large for int also fail,
    // while "-1" passes. For "1x" the value has already been set to 1 when false is returned, so
    // callers must look at the result before using it.
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end && !text.empty();
}

// Builds the animator of a case, which rests in Idle and leaves it on one of two triggers. Open
// squashes and stretches the case for 0.6 s, and Shift is a short 0.25 s pulse. Both end at scale
// 1, the scale Idle holds, so the return causes no jump in size.
std::shared_ptr<const engine::AnimatorController> CaseAnimator() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddTrigger("OpenCaseTrigger");
    c->AddTrigger("UpdateCasePositionTrigger");
    auto idle = std::make_shared<engine::AnimationClip>("Idle", true);
    idle->Scale("", {{0, {1, 1, 1}}, {1, {1, 1, 1}}});
    auto open = std::make_shared<engine::AnimationClip>("Open");
    open->Scale("", {{0, {1, 1, 1}}, {0.15f, {1.12f, 0.88f, 1}}, {0.3f, {0.92f, 1.12f, 1}}, {0.45f, {1.06f, 1.06f, 1}}, {0.6f, {1, 1, 1}}});
    // The two tracks switch at the same 0.3 s key, so the closed model disappears as the opened
    // one appears. Moving one key without the other would show both models or neither for a
    // moment.
    open->Active("Closed", {{0, true}, {0.3f, false}});
    open->Active("Opened", {{0, false}, {0.3f, true}});
    // The event sits on the clip's last scale key, so the handler is called when the movement is
    // complete. The name must equal the one bound in RegisterAnimationEvents.
    open->Event(0.6f, "CaseOpenFinalEvent");
    auto shift = std::make_shared<engine::AnimationClip>("Shift");
    shift->Scale("", {{0, {1, 1, 1}}, {0.1f, {1.05f, 1.05f, 1}}, {0.25f, {1, 1, 1}}});
    c->AddState("Idle", idle);
    c->AddState("Open", open);
    c->AddState("Shift", shift);
    // Both triggers are answered from Idle, and no transition links Open and Shift directly. A
    // case that is opening therefore has to come back to Idle before it can shift, and the
    // reverse.
    c->AddTransition(engine::AnimatorTransition::When("Idle", "Open", {engine::AnimatorCondition::If("OpenCaseTrigger")}));
    c->AddTransition(engine::AnimatorTransition::When("Idle", "Shift", {engine::AnimatorCondition::If("UpdateCasePositionTrigger")}));
    c->AddTransition(engine::AnimatorTransition::AfterExitTime("Open", "Idle"));
    c->AddTransition(engine::AnimatorTransition::AfterExitTime("Shift", "Idle"));
    return c;
}

// Builds the pop-up's animator: Show grows "Window" from 0.7 to 1.05 and settles at 1, where Idle
// holds it until the close trigger. The scale applies to "Window", so that name has to match an
// object in the layout.
std::shared_ptr<const engine::AnimatorController> WindowAnimator() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddTrigger(NativeShopRewardProductWindow::CloseTrigger);
    auto show = std::make_shared<engine::AnimationClip>("Show");
    show->Scale("Window", {{0, {0.7f, 0.7f, 1}}, {0.15f, {1.05f, 1.05f, 1}}, {0.25f, {1, 1, 1}}});
    auto idle = std::make_shared<engine::AnimationClip>("Idle", true);
    idle->Scale("Window", {{0, {1, 1, 1}}, {1, {1, 1, 1}}});
    auto close = std::make_shared<engine::AnimationClip>("Close");
    close->Scale("Window", {{0, {1, 1, 1}}, {0.2f, {0.6f, 0.6f, 1}}});
    // No transition leaves Close, so the window stays at 0.6 of its size until this event, on the
    // last key at 0.2 s, has it switched off. Without the event the shrunken window would remain
    // on screen.
    close->Event(0.2f, "DisableCurrentWindow");
    c->AddState("Show", show);
    c->AddState("Idle", idle);
    c->AddState("Close", close);
    c->AddTransition(engine::AnimatorTransition::AfterExitTime("Show", "Idle"));
    // The condition uses the same constant as AddTrigger above, so the trigger's name cannot
    // differ between the two.
    c->AddTransition(engine::AnimatorTransition::When("", "Close", {engine::AnimatorCondition::If(NativeShopRewardProductWindow::CloseTrigger)}));
    return c;
}

// Stars bursting out of an opened case: they swell and fade once each time they are shown.
std::shared_ptr<const engine::AnimatorController> StarsAnimator() {
    auto burst = std::make_shared<engine::AnimationClip>("Burst");
    burst->Scale("", {{0, {0.3f, 0.3f, 1}}, {0.5f, {1.4f, 1.4f, 1}}, {0.9f, {1.6f, 1.6f, 1}}});
    // The alpha stays at 1 for the first 0.5 s, while the stars grow from 0.3 to 1.4, and falls to
    // 0 by 0.9 s, while they grow only a little more. They are thus invisible when the clip ends.
    burst->Float("", "groupAlpha", {{0, 1}, {0.5f, 1}, {0.9f, 0}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("Burst", burst);
    return c;
}

// Registers the screen itself, the methods that layouts can call on it, and the model view with
// its lights. Passing a component's current value as the last argument of a read keeps the default
// from its class when the layout omits the key, so defaults are changed in the class and not here.
void RegisterScreen() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    registry.AddComponent("NativeShopComponent", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& shop = object.AddComponent<NativeShopComponent>();
        // The order of this list in the layout decides the segment numbers: the first entry is
        // opened by OpenNativeShop(0), the second by OpenNativeShop(1).
        ReferList(object, f, "nativeShopScreens", shop, &NativeShopComponent::nativeShopScreens, build);
        Refer(object, f, "nativeShopRewardWindow", shop, &NativeShopComponent::nativeShopRewardWindow, build);
    });
    registry.AddComponent("NativeShopProductsInfo", [](SceneObject& object, const Json& f, LayoutBuild&) {
        auto& info = object.AddComponent<NativeShopProductsInfo>();
        info.productContainerName = layout::Text(f, "productContainerName", info.productContainerName);
    });
    Method("NativeShopComponent.SetTargetDiamonds", &NativeShopComponent::SetTargetDiamonds);
    Method("NativeShopComponent.SendAnalyticsLevelFinish", &NativeShopComponent::SendAnalyticsLevelFinish);
    // The segment arrives as text, "0" or "1". A text that is not a whole number is logged and
    // nothing is stored, because falling back to 0 would record a segment nobody chose.
    registry.AddMethod("NativeShopComponent.UpdateLastShopSegmentData", [](SceneObject& target, const std::string& argument) {
        int segment = 0;
        if (!WholeNumber(argument, segment)) {
            engine::Log::Error("NativeShopComponent.UpdateLastShopSegmentData: the segment \"" + argument + "\" is not a whole number");
            return;
        }
        if (auto* shop = target.GetComponent<NativeShopComponent>()) shop->UpdateLastShopSegmentData(segment);
    });
    registry.AddComponent("NativeShopModelView", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& view = object.AddComponent<NativeShopModelView>();
        view.lookAt.y = layout::Number(f, "lookAtY", view.lookAt.y);
        view.viewHeight = layout::Number(f, "viewHeight", view.viewHeight);
        view.aspect = layout::Number(f, "aspect", view.aspect);
        Refer(object, f, "spawn", view, &NativeShopModelView::spawn, build);
    });
    registry.AddComponent("SpotlightEffects", [](SceneObject& object, const Json&, LayoutBuild&) { object.AddComponent<SpotlightEffects>(); });
}

// Registers the offers row, its previews and buttons, and the pop-up with its two buttons. The
// objects refer to each other by path, so a preview can name a button that is built after it.
// Fields not read from the layout, such as the button's preview and row, are found by the
// components themselves.
void RegisterProducts() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    registry.AddComponent("NativeShopDefaultState", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& state = object.AddComponent<NativeShopDefaultState>();
        ReferList(object, f, "greenFrames", state, &NativeShopDefaultState::greenFrames, build);
        ReferList(object, f, "nativeShopButtons", state, &NativeShopDefaultState::nativeShopButtons, build);
    });
    registry.AddComponent("NativeShopProductPreView", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& preview = object.AddComponent<NativeShopProductPreView>();
        preview.productContainerName = layout::Text(f, "productContainerName", preview.productContainerName);
        // No default is given for the group, unlike the container name above it. Each preview in
        // the layout has to name its own group, as the price is looked up by it.
        preview.targetGroupId = layout::Text(f, "targetGroupId");
        Refer(object, f, "spawnProductModelPoint", preview, &NativeShopProductPreView::spawnProductModelPoint, build);
        Refer(object, f, "completedGroupMark", preview, &NativeShopProductPreView::completedGroupMark, build);
        Refer(object, f, "unlockProductButton", preview, &NativeShopProductPreView::unlockProductButton, build);
    });
    registry.AddComponent("NativeShopDefaultButton", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& button = object.AddComponent<NativeShopDefaultButton>();
        Refer(object, f, "completedMark", button, &NativeShopDefaultButton::completedMark, build);
        Refer(object, f, "greenFrame", button, &NativeShopDefaultButton::greenFrame, build);
    });
    registry.AddComponent("NativeShopRewardButton", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& button = object.AddComponent<NativeShopRewardButton>();
        Refer(object, f, "adsOffImage", button, &NativeShopRewardButton::adsOffImage, build);
        Refer(object, f, "completedMark", button, &NativeShopRewardButton::completedMark, build);
        Refer(object, f, "greenFrame", button, &NativeShopRewardButton::greenFrame, build);
    });
    Method("NativeShopDefaultButton.PlayProductSound", &NativeShopDefaultButton::PlayProductSound);
    registry.AddComponent("NativeShopRewardProductWindow", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& window = object.AddComponent<NativeShopRewardProductWindow>();
        Refer(object, f, "unlockProductButton", window, &NativeShopRewardProductWindow::unlockProductButton, build);
        Refer(object, f, "productModelSpawn", window, &NativeShopRewardProductWindow::productModelSpawn, build);
    });
    registry.AddComponent("NativeShopPopupGetButton", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& button = object.AddComponent<NativeShopPopupGetButton>();
        Refer(object, f, "nativeShopRewardWindow", button, &NativeShopPopupGetButton::nativeShopRewardWindow, build);
    });
    registry.AddComponent("NativeShopPopupNoThanksButton", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& button = object.AddComponent<NativeShopPopupNoThanksButton>();
        Refer(object, f, "nativeShopRewardWindow", button, &NativeShopPopupNoThanksButton::nativeShopRewardWindow, build);
    });
    // The function itself is handed over and not a finished controller. The same holds for the two
    // animators of the cases.
    registry.AddAnimator("NativeShopWindow", WindowAnimator);
}

// Registers the row of cases: the diamond tables, the state of a case, its free and rewarded
// buttons, its prize and its animations. NativeShopRewardProductState ties the parts of one case
// together, which is why it has the most references here.
void RegisterCases() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    // The cases' diamond tables, named tables of the catalogue file.
    if (registry.FindComponent("PrizeDiamondsController") == nullptr) {
        // Registered only if the name is still free, so an earlier registration by another screen
        // stays in force. The numbers come from the catalogue by the table's name; a missing or
        // empty table is reported as a build problem and leaves costs unchanged.
        registry.AddComponent("PrizeDiamondsController", [](SceneObject& object, const Json& f, LayoutBuild& build) {
            auto& table = object.AddComponent<PrizeDiamondsController>();
            const std::string name = layout::Text(f, "table");
            if (const std::vector<int>* costs = GameCatalogue().Table(name); costs != nullptr && !costs->empty()) {
                table.costs = *costs;
            } else {
                build.Problem(object, "no diamond table \"" + name + "\" in the catalogue");
            }
        });
    }
    registry.AddComponent("NativeShopRewardProductsInfo", [](SceneObject& object, const Json&, LayoutBuild&) {
        object.AddComponent<NativeShopRewardProductsInfo>();
    });
    registry.AddComponent("NativeShopRewardProductState", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& state = object.AddComponent<NativeShopRewardProductState>();
        // The two controller fields are read as plain text and are not resolved as references
        // during the build, unlike the fields registered with Refer below. A wrong name here is
        // therefore not noticed by this code.
        state.diamondsToGetController1 = layout::Text(f, "diamondsToGetController1");
        state.diamondsToGetController2 = layout::Text(f, "diamondsToGetController2");
        state.fixedRewardCrystals = layout::Integer(f, "fixedRewardCrystals", state.fixedRewardCrystals);
        Refer(object, f, "nativeShopRewardProductTitle", state, &NativeShopRewardProductState::nativeShopRewardProductTitle, build);
        Refer(object, f, "currentCaseModel", state, &NativeShopRewardProductState::currentCaseModel, build);
        Refer(object, f, "rewardButton", state, &NativeShopRewardProductState::rewardButton, build);
        Refer(object, f, "freeButton", state, &NativeShopRewardProductState::freeButton, build);
        Refer(object, f, "crystalsImage", state, &NativeShopRewardProductState::crystalsImage, build);
        Refer(object, f, "bestPrizeIcon", state, &NativeShopRewardProductState::bestPrizeIcon, build);
        Refer(object, f, "checkMarkIcon", state, &NativeShopRewardProductState::checkMarkIcon, build);
        Refer(object, f, "starsParticles", state, &NativeShopRewardProductState::starsParticles, build);
    });
    registry.AddComponent("NativeShopRewardFreeOpenCase", [](SceneObject& object, const Json&, LayoutBuild&) {
        object.AddComponent<NativeShopRewardFreeOpenCase>();
    });
    registry.AddComponent("NativeShopRewardOpenCase", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& button = object.AddComponent<NativeShopRewardOpenCase>();
        Refer(object, f, "adsOffImage", button, &NativeShopRewardOpenCase::adsOffImage, build);
    });
    registry.AddComponent("NativeShopRewardProductTitle", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& title = object.AddComponent<NativeShopRewardProductTitle>();
        title.productContainerName = layout::Text(f, "productContainerName", title.productContainerName);
        title.targetTypeId = layout::Text(f, "targetTypeId", title.targetTypeId);
        Refer(object, f, "spawnProductModelPoint", title, &NativeShopRewardProductTitle::spawnProductModelPoint, build);
        Refer(object, f, "crystalsCase", title, &NativeShopRewardProductTitle::crystalsCase, build);
    });
    registry.AddComponent("NativeShopRewardProductObject", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& prize = object.AddComponent<NativeShopRewardProductObject>();
        Refer(object, f, "title", prize, &NativeShopRewardProductObject::title, build);
    });
    registry.AddComponent("NativeShopRewardCrystalsText", [](SceneObject& object, const Json&, LayoutBuild&) {
        object.AddComponent<NativeShopRewardCrystalsText>();
    });
    // This component stands between the animator and the case. The "CaseOpenFinalEvent" of the
    // Open clip is bound to this type, and the reference read here leads it to the state of the
    // case.
    registry.AddComponent("NativeShopRewardAnimationEvents", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& events = object.AddComponent<NativeShopRewardAnimationEvents>();
        Refer(object, f, "nativeShopRewardProductState", events, &NativeShopRewardAnimationEvents::nativeShopRewardProductState, build);
    });
    registry.AddAnimator("NativeShopCase", CaseAnimator);
    registry.AddAnimator("NativeShopStars", StarsAnimator);
}

// Registers the storage screen: the grid of owned and locked products, the cell it is made of, the
// character preview and the storage button. ScrollRect and GridLayoutGroup are general types, so
// they are added only when no other screen has registered them; in that case the other
// registration decides which keys are read.
void RegisterStorage() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    registry.AddComponent("ShopStorageProductsInitial", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& grid = object.AddComponent<ShopStorageProductsInitial>();
        grid.productContainerName = layout::Text(f, "productContainerName", grid.productContainerName);
        grid.targetTypeId = layout::Text(f, "targetTypeId", grid.targetTypeId);
        Refer(object, f, "scrollPanel", grid, &ShopStorageProductsInitial::scrollPanel, build);
        Refer(object, f, "contentView", grid, &ShopStorageProductsInitial::contentView, build);
        Refer(object, f, "productView", grid, &ShopStorageProductsInitial::productView, build);
    });
    registry.AddComponent("ShopStorageProductModel", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& cell = object.AddComponent<ShopStorageProductModel>();
        Refer(object, f, "modelSpawnPoint", cell, &ShopStorageProductModel::modelSpawnPoint, build);
        Refer(object, f, "chooseProductButton", cell, &ShopStorageProductModel::chooseProductButton, build);
        Refer(object, f, "activeProductIcon", cell, &ShopStorageProductModel::activeProductIcon, build);
        Refer(object, f, "closedProductIcon", cell, &ShopStorageProductModel::closedProductIcon, build);
        // Each of the three colours falls back to the cell's own value, so a layout may override
        // just one of them.
        cell.availableProductColour = layout::Colour(layout::Field(f, "availableProductColour"), cell.availableProductColour);
        cell.activeProductColour = layout::Colour(layout::Field(f, "activeProductColour"), cell.activeProductColour);
        cell.closedProductColour = layout::Colour(layout::Field(f, "closedProductColour"), cell.closedProductColour);
    });
    registry.AddComponent("ShopStorageProductChoose", [](SceneObject& object, const Json&, LayoutBuild&) {
        object.AddComponent<ShopStorageProductChoose>();
    });
    registry.AddComponent("ShopStorageCharacterView", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& view = object.AddComponent<ShopStorageCharacterView>();
        view.characterModelTag = layout::Text(f, "characterModelTag", view.characterModelTag);
        Refer(object, f, "characterModelSpawnPoint", view, &ShopStorageCharacterView::characterModelSpawnPoint, build);
    });
    registry.AddComponent("ShopStorageButtonSettings", [](SceneObject& object, const Json& f, LayoutBuild&) {
        // The default of 12 is set here, so it replaces whatever the component starts with when
        // the layout gives no level.
        object.AddComponent<ShopStorageButtonSettings>().targetLevel = layout::Integer(f, "targetLevel", 12);
    });
    // The storage grid scrolls sideways; its cells are laid out by a grid.
    if (registry.FindComponent("ScrollRect") == nullptr) {
        registry.AddComponent("ScrollRect", [](SceneObject& object, const Json& f, LayoutBuild& build) {
            auto& scroll = object.AddComponent<engine::ui::ScrollRect>();
            scroll.horizontal = layout::Flag(f, "horizontal", true);
            scroll.vertical = layout::Flag(f, "vertical", false);
            // The content is resolved after the build, like the fields set through Refer, so a
            // handle is captured and tested before use. Without a "content" key no reference is
            // requested and the scroll area has nothing assigned by this code.
            const engine::Ref<engine::ui::ScrollRect> ref(&scroll);
            const std::string content = layout::Text(f, "content");
            if (!content.empty()) {
                build.Reference(object, content, [ref](SceneObject* target) {
                    if (ref && target) ref->content = target->GetComponent<engine::ui::RectTransform>();
                });
            }
        });
    }
    if (registry.FindComponent("GridLayoutGroup") == nullptr) {
        registry.AddComponent("GridLayoutGroup", [](SceneObject& object, const Json& f, LayoutBuild&) {
            auto& grid = object.AddComponent<engine::ui::GridLayoutGroup>();
            grid.cellSize = layout::Vector(layout::Field(f, "cellSize"), grid.cellSize);
            grid.spacing = layout::Vector(layout::Field(f, "spacing"), grid.spacing);
            // The number of rows is fixed and the columns grow with the cells, which suits a grid
            // that scrolls sideways. With "rows" set to 2, seven cells need four columns. The
            // constraint and the alignment cannot be changed from the layout.
            grid.constraint = engine::ui::GridConstraint::FixedRowCount;
            grid.constraintCount = layout::Integer(f, "rows", grid.constraintCount);
            grid.childAlignment = engine::ui::TextAnchor::MiddleLeft;
            grid.padding.left = layout::Number(f, "paddingLeft", grid.padding.left);
        });
    }
}

// Connects the event names used in the clips to the methods that handle them. The link is by text
// alone: "CaseOpenFinalEvent" comes from the Open clip and "DisableCurrentWindow" from the Close
// clip, so a name changed in one place must be changed in the other.
void RegisterAnimationEvents() {
    engine::AnimationEvents::Register<NativeShopRewardAnimationEvents>("CaseOpenFinalEvent",
                                                                       &NativeShopRewardAnimationEvents::CaseOpenFinalEvent);
    engine::AnimationEvents::Register<NativeShopRewardProductWindow>("DisableCurrentWindow",
                                                                     &NativeShopRewardProductWindow::DisableCurrentWindow);
}

}  // namespace

// Can be called from several places, since calls after the first return at once. The flag is set
// before the groups run, so a nested call would not register the types twice. General types that
// another screen should define have to be registered before this call, because the checks for free
// names are made only once, here.
void RegisterNativeShopLayoutTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterScreen();
    RegisterProducts();
    RegisterCases();
    RegisterStorage();
    RegisterAnimationEvents();
}

}  // namespace packages::screens::nativeshop
