/*
 * Shows a mission's diamond reward and, when the prize is claimed, stores it and plays the flight
 * of icons. GetPrize credits the currency first and only then starts Fly, so the payment does not
 * depend on the routine reaching its end. Fly works with the components found in Awake and skips
 * the steps whose component is missing.
 */
#include "packages/screens/missions/RewardForMission.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/screens/currency/DiamondFlightManager.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"
#include "packages/screens/missions/IMission.h"

namespace packages::screens::missions {

void RewardForMission::Awake() {
    _diamondFlight = GetComponent<DiamondFlightManager>();
    _baseWrapper = engine::FindObjectOfType<BaseGameWrapper>(true);
    if (engine::SceneObject* global = engine::FindWithTag(DynamicChangeableNumber::GlobalTag, true)) {
        _diamondMainText = global->GetComponent<DynamicChangeableNumber>();
    }
}

void RewardForMission::SetValue(const IMission& mission) {
    if (auto* text = _count.Get()) text->SetText(std::to_string(mission.RewardCount()));
}

// The game state is looked up again when Awake found none, since it may have appeared later.
// Without one the error is logged and the flight still plays.
void RewardForMission::GetPrize(const IMission& mission, engine::SceneObject& model) {
    const int reward = mission.RewardCount();
    if (!_baseWrapper) _baseWrapper = engine::FindObjectOfType<BaseGameWrapper>(true);
    if (auto* wrapper = _baseWrapper.Get()) {
        wrapper->SetCurrencyAmount(reward);
    } else {
        engine::Log::Error("RewardForMission: no game state; the mission's diamonds are not stored");
    }
    StartRoutine(Fly(reward, &model));
}

// The bursts start about 0.5 s and 1 s after the claim, and the counter changes with the second.
// The component handles are read again after each wait because the objects may be gone by then;
// the model is needed only before the first wait.
engine::Routine RewardForMission::Fly(int reward, engine::Ref<engine::SceneObject> model) {
    DiamondFlightManager* flight = _diamondFlight.Get();
    if (flight != nullptr) {
        flight->SetDiamonds(MaxParticlesOnScreen);
        engine::SceneObject* parent = model ? model->Parent() : nullptr;
        if (parent != nullptr && parent->ChildCount() > 0) {
            flight->SetEmptyTransform(parent->Child(0).GetComponent<engine::ui::RectTransform>());
        }
        if (model) flight->SetDiamondsPosition(flight->PositionOf(*model));
    }
    co_await engine::Seconds(0.5f);
    if (auto* f = _diamondFlight.Get()) f->RunDiamondsFromPoint({}, 0.04f, 0.3f, false, 100, 200, -500);
    co_await engine::Seconds(0.5f);
    if (auto* counter = _diamondMainText.Get()) {
        if (auto* f = _diamondFlight.Get()) f->RunDiamondsFromPoint(f->PositionOf(counter->Object()), 0.13f, 0.3f, true, 0, 0, 0);
        counter->SetDeltaNumber(0.5f, 0.7f, reward, false);
    }
    co_await engine::Seconds(0.5f);
}

}  // namespace packages::screens::missions
