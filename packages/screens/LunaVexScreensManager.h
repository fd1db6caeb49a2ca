#pragma once
// The one component that shows and hides the screen roots, on "LunavexScreens". Until the screen roots
// exist it only remembers which screen is up; the final and fail screens stand in for their buttons by
// going on to the next level or restarting after a short pause, as a plain reload of the level scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace packages::screens {

enum class ShownScreen { None, Start, Game, Fail, Final, DailyMissions, VipLevel };

class LunaVexScreensManager final : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "LunavexScreens";
    static constexpr float StandInButtonDelay = 1.0f;

    void ShowStartScreen() { _shown = ShownScreen::Start; }
    void ShowGameScreen() { _shown = ShownScreen::Game; }
    void ShowFailScreen();
    void ShowFinalScreen();
    void SetDiamondsToFinalScreen(int diamondsCount) { _finalDiamonds = diamondsCount; }
    void ShowDailyMissionsScreen() { _shown = ShownScreen::DailyMissions; }
    void ShowVipLevelScreen(int optionIndex);
    // A key picked up in a level: the first keys panel in the scene shows and stores it.
    void AddChestRoomKey();

    ShownScreen Shown() const { return _shown; }
    int FinalDiamonds() const { return _finalDiamonds; }
    int VipOptionIndex() const { return _vipOptionIndex; }
    // Tests that look at a screen without leaving the level switch the stand-in buttons off.
    bool autoContinue = true;

private:
    engine::Routine ContinueAfter(bool nextLevel);

    ShownScreen _shown = ShownScreen::None;
    int _finalDiamonds = 0;
    int _vipOptionIndex = -1;
};

}  // namespace packages::screens
