/*
 * Registers with the layout registry what a JSON layout needs to build the daily bonus: component
 * builders, two methods called by name and the calendar's animator. Each builder adds its
 * component and copies the plain values at once; links to other objects go through the build,
 * which fills them in by a setter. The parts meet by name only: the Hide clip raises
 * "DisableObject", and the last registration ties that name to the controller's method.
 */
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/animation/AnimationEvents.h"
#include "engine/render/animation/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "packages/screens/currency/DiamondFlightManager.h"
#include "packages/screens/layout/LayoutClips.h"
#include "packages/screens/layout/LayoutRefer.h"
#include "packages/screens/layout/ScreenSprites.h"
#include "packages/screens/rewards/BonusLayoutTypes.h"
#include "packages/screens/rewards/CompletedDaysSkin.h"
#include "packages/screens/rewards/DailyBonusController.h"
#include "packages/screens/rewards/DailyBonusScreen.h"
#include "packages/screens/rewards/DaysInfoComponent.h"
#include "packages/screens/rewards/RewardTextComponent.h"

namespace packages::screens::rewards {
namespace {
using engine::Json;
using engine::SceneObject;
using layout::Clip;
using layout::Field;
using layout::Refer;

// On the bonus object: the calendar ("Calendar", its card "Calendar/Panel") pops in on the show
// trigger and shrinks away on the hide trigger, hiding itself at the end.
std::shared_ptr<const engine::AnimatorController> CalendarAnimator() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddTrigger(DailyBonusController::ShowDailyBonusTrigger);
    controller->AddTrigger(DailyBonusController::HideDailyBonusTrigger);
    engine::AnimationClip closed("Closed", true);
    // The clip has no keys to take a length from, so it is given one here.
    closed.SetLength(1);
    engine::AnimationClip show("Show");
    // The card grows from 0.7 past full size to 1.05 at 0.18 s and settles at 1 by 0.3 s. Its
    // opacity is full at 0.15 s, before the peak, so the overshoot is seen on a solid card.
    show.Scale("Calendar/Panel", {{0, {0.7f, 0.7f, 1}}, {0.18f, {1.05f, 1.05f, 1}}, {0.3f, {1, 1, 1}}});
    show.Float("Calendar/Panel", "groupAlpha", {{0, 0}, {0.15f, 1}});
    engine::AnimationClip shown("Shown", true);
    // Constant keys that repeat the last values of Show, so the card does not jump when one state
    // passes to the other. Change the end of Show and these must follow.
    shown.Scale("Calendar/Panel", {{0, {1, 1, 1}}, {1, {1, 1, 1}}});
    shown.Float("Calendar/Panel", "groupAlpha", {{0, 1}, {1, 1}});
    engine::AnimationClip hide("Hide");
    hide.Scale("Calendar/Panel", {{0, {1, 1, 1}}, {0.25f, {0.75f, 0.75f, 1}}});
    hide.Float("Calendar/Panel", "groupAlpha", {{0, 1}, {0.25f, 0}});
    // Raised at the time of the last keys, when the card is fully faded. An earlier time would cut
    // the animation short; a longer fade needs this time moved with it.
    hide.Event(0.25f, "DisableObject");
    controller->AddState("Closed", Clip(std::move(closed)));
    controller->AddState("Show", Clip(std::move(show)));
    controller->AddState("Shown", Clip(std::move(shown)));
    controller->AddState("Hide", Clip(std::move(hide)));
    using T = engine::AnimatorTransition;
    using C = engine::AnimatorCondition;
    // Triggers lead into Show and Hide, and exit time leads out of them. A full round is: show
    // trigger, Show for 0.3 s, Shown until the hide trigger, Hide for 0.25 s, then Closed.
    controller->AddTransition(T::When("", "Show", {C::If(DailyBonusController::ShowDailyBonusTrigger)}));
    controller->AddTransition(T::AfterExitTime("Show", "Shown"));
    controller->AddTransition(T::When("", "Hide", {C::If(DailyBonusController::HideDailyBonusTrigger)}));
    controller->AddTransition(T::AfterExitTime("Hide", "Closed"));
    return controller;
}
}  // namespace

// Must run before a layout that names these types, methods or the animator is built.
void RegisterDailyBonusLayoutTypes() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    registry.AddComponent("DailyBonusScreen", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& screen = object.AddComponent<DailyBonusScreen>();
        // When true or left out, bonus days are told apart by date; false makes each minute count
        // as a day, for testing.
        screen.checkTimeEveryDay = layout::Flag(f, "checkTimeEveryDay", true);
        // The component's own value is the fallback, so a layout without this key keeps a wait of
        // one day. With 0 the very first launch can already offer the bonus.
        screen.daysForWaiting = layout::Integer(f, "daysForWaiting", screen.daysForWaiting);
        Refer(object, f, "backgroundPanel", screen, &DailyBonusScreen::backgroundPanel, build);
    });
    registry.AddComponent("DailyBonusController", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& controller = object.AddComponent<DailyBonusController>();
        for (const Json& amount : Field(f, "crystalsAmount")) {
            // An entry that is not a whole number is dropped, not stored as zero, and the later
            // ones move down a day: 10, "x", 30 gives 10 and 30. The screen counts what is left
            // and offers no bonus with fewer than four.
            if (amount.is_number_integer()) controller.crystalsAmount.push_back(amount.get<int>());
        }
        Refer(object, f, "dailyScreen", controller, &DailyBonusController::dailyScreen, build);
        Refer(object, f, "dailyChestBoxScreen", controller, &DailyBonusController::dailyChestBoxScreen, build);
        Refer(object, f, "currentDayPanel", controller, &DailyBonusController::currentDayPanel, build);
    });
    registry.AddComponent("CompletedDaysSkin", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& tile = object.AddComponent<CompletedDaysSkin>();
        // A background is {"sprite", "color"}; the tile's own image gives what is left out.
        const auto* image = object.GetComponent<engine::ui::Image>();
        // Read while the component is being built, so the image must already be on the object by
        // then. Without one the fallback is an empty sprite in white.
        const DayBackground own{image ? image->sprite : engine::ui::Sprite{}, image ? image->color : engine::Color::White()};
        // Sprite and colour fall back separately: a background that gives only a colour keeps the
        // tile's own sprite under the new colour, and one left out altogether looks like the tile
        // itself.
        auto background = [&](const char* key) {
            const Json& spec = Field(f, key);
            DayBackground out = own;
            if (const std::string sprite = layout::Text(spec, "sprite"); !sprite.empty()) out.sprite = ScreenSprites::Get().Sprite(sprite);
            out.color = layout::Colour(Field(spec, "color"), own.color);
            return out;
        };
        tile.defaultDayBackground = background("defaultDayBackground");
        tile.currentDayBackground = background("currentDayBackground");
        Refer(object, f, "completedPanel", tile, &CompletedDaysSkin::completedPanel, build);
        Refer(object, f, "diamondFlightManager", tile, &CompletedDaysSkin::diamondFlightManager, build);
        Refer(object, f, "startDiamondPos", tile, &CompletedDaysSkin::startDiamondPos, build);
    });
    registry.AddComponent("DaysInfoComponent", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& days = object.AddComponent<DaysInfoComponent>();
        const Json& tiles = Field(f, "daysSprites");
        // With no list in the layout the children are the tiles, in child order. A child that is
        // no tile still takes a place and shifts the days after it.
        if (!tiles.is_array()) {
            days.InitialAllChildSprites();
            return;
        }
        // Sized before any reference is asked for, so each callback writes its own slot in
        // whatever order they run. A tile that is not found leaves its slot empty and the others
        // stay on their days.
        days.daysSprites.resize(tiles.size());
        // The callback keeps this Ref and tests it before writing, so it does nothing if the
        // component is gone by then.
        const engine::Ref<DaysInfoComponent> ref(&days);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            build.Reference(object, tiles[i].is_string() ? tiles[i].get<std::string>() : "", [ref, i](SceneObject* target) {
                if (ref) ref->daysSprites[i] = target;
            });
        }
    });
    registry.AddComponent("RewardTextComponent", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& reward = object.AddComponent<RewardTextComponent>();
        Refer(object, f, "rewardCrystalsCount", reward, &RewardTextComponent::rewardCrystalsCount, build);
        Refer(object, f, "defaultRewardPanel", reward, &RewardTextComponent::defaultRewardPanel, build);
        Refer(object, f, "finalRewardPanel", reward, &RewardTextComponent::finalRewardPanel, build);
    });
    registry.AddMethod("DailyBonusController.GiveOutBonus", [](SceneObject& target, const std::string&) {
        // A target without the controller is passed over. Calling again does no harm, since only
        // the first claim pays.
        if (auto* controller = target.GetComponent<DailyBonusController>()) controller->GiveOutBonus();
    });
    // The argument names the button to switch off.
    registry.AddMethod("DailyBonusController.RemoveInteractable", [](SceneObject&, const std::string& argument) {
        if (SceneObject* button = engine::Find(argument, true)) {
            if (auto* b = button->GetComponent<engine::ui::Button>()) DailyBonusController::RemoveInteractable(*b);
        }
    });
    registry.AddAnimator("DailyBonus", CalendarAnimator);
    // The name must match the event in the Hide clip; otherwise the card fades but its object is
    // not switched off.
    engine::AnimationEvents::Register<DailyBonusController>("DisableObject", &DailyBonusController::DisableObject);
}

}  // namespace packages::screens::rewards
