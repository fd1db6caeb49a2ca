#pragma once
// Testers' shortcuts beside the development panel: the development scenes, a colour set, and the
// screens on or off.
#include "engine/core/Ref.h"
#include "packages/screens/BaseScreenController.h"

namespace engine::ui {
class Text;
}

namespace game::dev {

class DevLevelControl final : public packages::screens::BaseScreenController {
public:
    static constexpr const char* BlackLevelScene = "SampleScene-blackwhite";
    static constexpr const char* AdsLevelScene = "SampleScene-ads";
    static constexpr const char* SampleSceneName = "SampleScene";

    void Awake() override;
    void Start() override;

    void LoadBlackLevel();
    void LoadAdsLevel();
    void LoadSampleScene();
    void SetColor(int i);
    void ResetUI();

private:
    engine::Ref<packages::screens::LunaVexScreensManager> _manager;
};

// A day counter for trying out day-based features; kept under "ExampleDayNumber".
class DevPanel final : public engine::Behaviour {
public:
    static constexpr const char* DayKey = "ExampleDayNumber";

    void Awake() override;
    void Start() override { ShowDay(); }

    int NowDay() const { return nowDay; }
    void NowDay(int day) { nowDay = day; }
    void NextDay();

    engine::Ref<engine::ui::Text> previewText;

private:
    void ShowDay();
    int nowDay = 1;
};

}  // namespace game::dev
