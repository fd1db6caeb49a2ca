/*
 * Turns reward amounts into icon flights and counter animations, and picks where the player goes
 * after a win. Each helper accepts null flights and counters and skips what it cannot show. The
 * pay-out has an order: Scatter sets the number of icons, and FlyHome reuses it.
 */
#include "packages/screens/FinalScreenPayout.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "packages/screens/BaseScreenController.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/currency/DiamondFlightManager.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"

namespace packages::screens {

void FinalScreenPayout::FlyIncrease(DiamondFlightManager* flight, DynamicChangeableNumber* rewardText, int icons,
                                    engine::Vec2 ring, int increase) {
    if (flight != nullptr) {
        // Only the icons are limited, not the amount counted: an increase of 500 flies 80 icons,
        // yet the text still goes up by 500.
        flight->SetDiamonds(FlightIcons(icons));
        flight->SetDiamondPosOnCircle(ring.x, ring.y);
        // Without a reward text the icons head for the zero vector.
        const engine::Vec3 target = rewardText ? flight->PositionOf(rewardText->Object()) : engine::Vec3{};
        flight->RunDiamondsFromPoint(target, 0.15f, 1.0f, true, 0, 0, 0);
    }
    if (rewardText != nullptr) rewardText->SetDeltaNumber(0.6f, 0.6f, increase, true);
}

void FinalScreenPayout::Scatter(DiamondFlightManager* flight, int icons) {
    if (flight == nullptr) return;
    flight->SetDiamonds(FlightIcons(icons));
    flight->RunDiamondsFromPoint({}, 0.05f, 0.5f, false, 0, 0, 0);
}

void FinalScreenPayout::FlyHome(DiamondFlightManager* flight, DynamicChangeableNumber* counter, int reward) {
    // Without a counter there is no target, so the icons are not sent anywhere. The amount is only
    // displayed here; storing it is the caller's task.
    if (counter == nullptr) return;
    if (flight != nullptr) flight->RunDiamondsFromPoint(flight->PositionOf(counter->Object()), 0.1f, 0.5f, true, 0, 0, 0);
    counter->SetDeltaNumber(0.5f, 0.7f, reward, false);
}

void FinalScreenPayout::MoveOn(BaseScreenController& screen) {
    IBaseGameWrapper* wrapper = screen.BaseWrapper();
    // Exactly 3 keys are enough for the chest room, while 2 keys, or no game state at all, lead to
    // the level loader.
    if (wrapper != nullptr && wrapper->GetChestRoomKeysAmount() >= ChestRoomKeysNeeded) {
        if (auto* manager = screen.ScenManager()) manager->ShowChestRoom();
    } else if (auto* loader = screen.LevelLoader()) {
        loader->ReloadScene(WinPlacement);
    } else {
        engine::Log::Error(engine::Cat(screen.Object().Name(), ": no level loader to go on to the next level"));
    }
}

void FinalScreenPayout::SetActive(engine::SceneObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace packages::screens
