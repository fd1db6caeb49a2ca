#pragma once
// The steps both won-level screens share: the icon flights of a multiplied reward and of the pay-out,
// and the move on to the next level or the chest room. One flight shows at most MaxParticlesOnScreen
// icons, whatever the reward.
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace packages::screens {

class BaseScreenController;
class DiamondFlightManager;
class DynamicChangeableNumber;
class IBaseGameWrapper;

struct FinalScreenPayout {
    static constexpr int MaxParticlesOnScreen = 80;
    static constexpr int ChestRoomKeysNeeded = 3;
    static constexpr const char* WinPlacement = "level_win";
    static constexpr const char* RewardedPlacement = "level_win_rkvp";

    static int FlightIcons(int icons) { return std::clamp(icons, 0, MaxParticlesOnScreen); }
    // The icons of an increase come in from a ring around the reward text, which counts up with a sign.
    static void FlyIncrease(DiamondFlightManager* flight, DynamicChangeableNumber* rewardText, int icons, engine::Vec2 ring,
                            int increase);
    // The icons of the pay-out scatter on the flight's own ring and wait there.
    static void Scatter(DiamondFlightManager* flight, int icons);
    // ...then fly to the global counter, which counts the reward up.
    static void FlyHome(DiamondFlightManager* flight, DynamicChangeableNumber* counter, int reward);
    // The chest room at three keys, else the next level through the level loader.
    static void MoveOn(BaseScreenController& screen);
    static void SetActive(engine::SceneObject* object, bool active);
};

}  // namespace packages::screens
