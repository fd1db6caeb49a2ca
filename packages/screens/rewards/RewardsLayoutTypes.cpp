/*
 * Teaches the layout loader to build the chest room. RegisterChestRoomLayoutTypes puts a builder
 * for each component name into the shared LayoutRegistry; a builder adds its component to the
 * given object and, where the component has settings, copies them from the layout's JSON or links
 * them through Refer and ReferList. ChestAnimator supplies the "Chest" state machine, whose
 * triggers are the ones SmallChest sets while idling and opening. The registration has to run
 * before a layout that uses these names is built.
 */
#include "packages/screens/layout/LayoutClips.h"
#include "packages/screens/rewards/RewardsLayoutTypes.h"

#include <memory>

#include "engine/render/animation/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "packages/screens/currency/DiamondFlightManager.h"
#include "packages/screens/layout/LayoutRefer.h"
#include "packages/screens/layout/LayoutRegistry.h"
#include "packages/screens/rewards/ChestRoom.h"
#include "packages/screens/rewards/ChestRoomPrizeLogic.h"
#include "packages/screens/rewards/ChestSoundControllers.h"
#include "packages/screens/rewards/ChestSounds.h"
#include "packages/screens/rewards/KeysPanel.h"
#include "packages/screens/rewards/SmallChest.h"

namespace packages::screens::rewards {
namespace {
using engine::Json;
using engine::SceneObject;
using layout::Clip;

// The chest on "ChestHeadObject": it pops in, idles, shakes on the move triggers, and on "Open" its
// lid flips up behind a flash. The clips' events play the room's sounds.
std::shared_ptr<const engine::AnimatorController> ChestAnimator() {
    // Clip paths are relative to the animated object: an empty path is the object itself, and
    // "Lid", "LidOpen" and "Flash" must exist below it under those names. The flow is Appear, then
    // Idle with excursions to Move1, Move2 and Move3, and finally Open and Opened.
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const std::string_view trigger : {SmallChest::MoveTrigger1, SmallChest::MoveTrigger2, SmallChest::MoveTrigger3,
                                           SmallChest::OpenTrigger}) {
        controller->AddTrigger(std::string(trigger));
    }
    engine::AnimationClip appear("Appear");
    // The chest grows from 0.3 to 1.12 at 0.14 s and settles at 1 by 0.24 s, which gives the pop.
    // The sound event sits at time 0, so it fires as the chest starts to show.
    appear.Scale("", {{0, {0.3f, 0.3f, 1}}, {0.14f, {1.12f, 1.12f, 1}}, {0.24f, {1, 1, 1}}}).Event(0, "PlayShowSmallChest");
    engine::AnimationClip idle("Idle", true);
    // Nothing visibly moves here: the equal keys give the loop a length of one second and hold the
    // chest at normal size between moves.
    idle.Scale("", {{0, {1, 1, 1}}, {1, {1, 1, 1}}});
    engine::AnimationClip hop("Move1");
    hop.Scale("", {{0, {1, 1, 1}}, {0.08f, {1.08f, 0.9f, 1}}, {0.18f, {0.94f, 1.1f, 1}}, {0.3f, {1, 1, 1}}});
    engine::AnimationClip shake("Move2");
    // Only the lid is scaled in this move, in two jolts that peak at 0.06 s and 0.12 s later at
    // 0.18 s; the body stays still.
    shake.Scale("Lid", {{0, {1, 1, 1}}, {0.06f, {1.05f, 1.25f, 1}}, {0.12f, {1, 1, 1}}, {0.18f, {1.05f, 1.2f, 1}}, {0.26f, {1, 1, 1}}});
    engine::AnimationClip swell("Move3");
    swell.Scale("", {{0, {1, 1, 1}}, {0.15f, {1.1f, 1.1f, 1}}, {0.35f, {1, 1, 1}}});
    engine::AnimationClip open("Open");
    // The closed lid is squashed to a hundredth of its height by 0.12 s, and at that same moment
    // it is switched off and "LidOpen" on, so the swap is hard to see. The flash is active from
    // 0.1 s to 0.7 s while it grows from 0.4 to 1.8. Keep the lid's scale and both Active tracks
    // on the same time when retiming.
    open.Scale("", {{0, {1, 1, 1}}, {0.1f, {1.15f, 0.85f, 1}}, {0.25f, {0.95f, 1.08f, 1}}, {0.4f, {1, 1, 1}}})
        .Scale("Lid", {{0, {1, 1, 1}}, {0.12f, {1, 0.01f, 1}}})
        .Active("Lid", {{0, true}, {0.12f, false}})
        .Active("LidOpen", {{0, false}, {0.12f, true}})
        .Active("Flash", {{0, false}, {0.1f, true}, {0.7f, false}})
        .Scale("Flash", {{0.1f, {0.4f, 0.4f, 1}}, {0.4f, {1.4f, 1.4f, 1}}, {0.7f, {1.8f, 1.8f, 1}}})
        .Event(0, "PlayChestOpen")
        .Event(0.1f, "PlayFlash");
    engine::AnimationClip opened("Opened", true);
    // Constant keys in a loop keep the lid swapped for as long as the chest stays opened.
    opened.Active("Lid", {{0, false}, {1, false}}).Active("LidOpen", {{0, true}, {1, true}});
    controller->AddState("Appear", Clip(std::move(appear)));
    controller->AddState("Idle", Clip(std::move(idle)));
    controller->AddState("Move1", Clip(std::move(hop)));
    controller->AddState("Move2", Clip(std::move(shake)));
    controller->AddState("Move3", Clip(std::move(swell)));
    controller->AddState("Open", Clip(std::move(open)));
    controller->AddState("Opened", Clip(std::move(opened)));
    using engine::AnimatorCondition;
    using engine::AnimatorTransition;
    // No transition leads to Appear, so it plays only as the starting state.
    controller->AddTransition(AnimatorTransition::AfterExitTime("Appear", "Idle"));
    // Each literal serves as both state name and trigger name, and so must equal the matching
    // SmallChest::MoveTrigger constant; changing one side alone would leave that move without a
    // working trigger.
    for (const char* move : {"Move1", "Move2", "Move3"}) {
        controller->AddTransition(AnimatorTransition::When("Idle", move, {AnimatorCondition::If(move)}));
        // A move returns to Idle by itself when its clip ends, and the next move can start only
        // from there.
        controller->AddTransition(AnimatorTransition::AfterExitTime(move, "Idle"));
    }
    // The empty source stands for any state, so an opening can cut into a move instead of waiting
    // for Idle.
    controller->AddTransition(AnimatorTransition::When("", "Open", {AnimatorCondition::If(std::string(SmallChest::OpenTrigger))}));
    // Opened has no timed exit. Only another Open trigger would leave it, and SmallChest sets that
    // once because of its _chestOpened flag.
    controller->AddTransition(AnimatorTransition::AfterExitTime("Open", "Opened"));
    return controller;
}
}  // namespace

void RegisterChestRoomLayoutTypes() {
    using layout::Refer;
    using layout::ReferList;
    LayoutRegistry& registry = LayoutRegistry::Instance();
    ChestSoundEvents::RegisterEvents();
    registry.AddComponent("KeysPanel", [](SceneObject& object, const Json& f, LayoutBuild&) {
        auto& panel = object.AddComponent<KeysPanel>();
        // The current member value is passed as the fallback, so a field left out of the layout
        // keeps the component's default. The same pattern is used for the numbers and flags below.
        panel._enableColor = layout::Colour(layout::Field(f, "enableColor"), panel._enableColor);
        panel._disableColor = layout::Colour(layout::Field(f, "disableColor"), panel._disableColor);
    });
    registry.AddComponent("ChestRoomPrizeLogicMono", [](SceneObject& object, const Json& f, LayoutBuild&) {
        auto& logic = object.AddComponent<ChestRoomPrizeLogicMono>();
        logic.firstChance = layout::Integer(f, "firstChance", logic.firstChance);
        logic.secondChance = layout::Integer(f, "secondChance", logic.secondChance);
        logic.thirdChance = layout::Integer(f, "thirdChance", logic.thirdChance);
        logic.countShowChestRoomForTest = layout::Integer(f, "countShowChestRoomForTest", logic.countShowChestRoomForTest);
    });
    registry.AddComponent("ChestRoom", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& room = object.AddComponent<ChestRoom>();
        Refer(object, f, "startPreset", room, &ChestRoom::_startPreset, build);
        Refer(object, f, "noKeysPreset", room, &ChestRoom::_noKeysPreset, build);
        Refer(object, f, "allOpenedPreset", room, &ChestRoom::_allOpenedPreset, build);
        Refer(object, f, "getKeysButton", room, &ChestRoom::_getKeysButton, build);
        Refer(object, f, "noThanksButton", room, &ChestRoom::_noThanksButton, build);
        Refer(object, f, "nextButton", room, &ChestRoom::_nextButton, build);
        Refer(object, f, "diamondFlightManager", room, &ChestRoom::_diamondFlightManager, build);
        Refer(object, f, "prizePoint", room, &ChestRoom::_prizePoint, build);
        ReferList(object, f, "chests", room, &ChestRoom::_chests, build);
        const Json& range = layout::Field(f, "rangeOfCrystals");
        // Anything but an array of exactly two integers is passed over without a report and leaves
        // the default range.
        if (range.is_array() && range.size() == 2 && range[0].is_number_integer() && range[1].is_number_integer()) {
            const int low = range[0].get<int>(), high = range[1].get<int>();
            // The bounds must differ: [20, 50] is taken, while [50, 50] and [50, 20] are reported
            // as problems and leave the default.
            if (low < high) room._rangeOfCrystals = {low, high};
            else build.Problem(object, "ChestRoom rangeOfCrystals needs its first value below its second");
        }
        room._useGroup = layout::Flag(f, "useGroup", room._useGroup);
        // Entries are appended in layout order, and those that are not strings are skipped without
        // a report.
        for (const Json& group : layout::Field(f, "prizeGroupId")) {
            if (group.is_string()) room._prizeGroupId.push_back(group.get<std::string>());
        }
        // Works like the group list, but accepts integers only, so an id written as a string is
        // left out.
        for (const Json& id : layout::Field(f, "scaticFirstProducts")) {
            if (id.is_number_integer()) room._scaticFirstProducts.push_back(id.get<int>());
        }
    });
    registry.AddComponent("SmallChest", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& chest = object.AddComponent<SmallChest>();
        // The number sets when the chest appears: SmallChest::Appear waits a tenth of a second for
        // each unit. Chests sharing a number would pop in together.
        chest._chestNumber = layout::Integer(f, "chestNumber", chest._chestNumber);
        Refer(object, f, "diamondFlightManager", chest, &SmallChest::_diamondFlightManager, build);
    });
    registry.AddComponent("AdsAnnunciator", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& annunciator = object.AddComponent<AdsAnnunciator>();
        Refer(object, f, "chestRoom", annunciator, &AdsAnnunciator::_chestRoom, build);
    });
    registry.AddComponent("RotateChestLight", [](SceneObject& object, const Json&, LayoutBuild&) {
        object.AddComponent<RotateChestLight>();
    });
    registry.AddComponent("ChestRoomSoundEvents", [](SceneObject& object, const Json&, LayoutBuild&) {
        object.AddComponent<ChestRoomSoundEvents>();
    });
    registry.AddComponent("ChestRoomSoundController", [](SceneObject& object, const Json&, LayoutBuild&) {
        auto& player = object.AddComponent<ChestRoomSoundController>();
        // The sounds come from ChestSounds and not from the layout, so this builder ignores its
        // JSON.
        player.key = ChestSounds::Key();
        player.openChest = ChestSounds::OpenChest();
        player.showPanel = ChestSounds::ShowPanel();
        player.flash = ChestSounds::Flash();
        player.ShowSmallChest = ChestSounds::ShowSmallChest();
    });
    // The function itself is registered, not a finished controller, so no clips are built by this
    // line.
    registry.AddAnimator("Chest", ChestAnimator);
}

}  // namespace packages::screens::rewards
