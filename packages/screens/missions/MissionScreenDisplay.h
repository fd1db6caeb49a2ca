#pragma once
// Whether the daily-missions screen opens by itself at a level start: from its level on, while a
// mission's prize waits to be claimed, or the first time in the day. On the object tagged
// "DailyMissions", next to the missions container.
#include <memory>

#include "engine/core/Ref.h"
#include "packages/screens/BaseScreenController.h"

namespace packages::screens::missions {

class IMissionsContainer;
class IMissionsForDay;

class MissionScreenDisplay : public BaseScreenController {
public:
    static constexpr const char* Tag = "DailyMissions";
    // Asked once at each level start; saves the missions file.
    virtual bool IsShowScreen() = 0;
    // Told on the press of "next" on the final screen, while the level just won is still the stored one.
    virtual void NextLevelShowing() = 0;
    virtual int LevelNumberDisplayScreen() const = 0;
    // Null while there is no container or no usable day.
    virtual IMissionsForDay* MissionForDay() = 0;
    virtual IMissionsContainer* MissionsContainer() = 0;
    // The level being played, from the game-state store.
    virtual int Level() = 0;
};

class MissionScreenDisplayPresenter {
public:
    virtual ~MissionScreenDisplayPresenter() = default;
    virtual bool IsShowScreen() = 0;
};

class MissionScreenDisplayPresenterImpl final : public MissionScreenDisplayPresenter {
public:
    explicit MissionScreenDisplayPresenterImpl(MissionScreenDisplay& view) : _view(view) {}
    bool IsShowScreen() override;

private:
    MissionScreenDisplay& _view;  // the component that owns this presenter
};

class MissionScreenDisplayMono final : public MissionScreenDisplay {
public:
    // Set by the scene: the first level at which the screen may open by itself.
    int _levelNumberDisplayScreen = 3;

    void Awake() override;
    void Start() override;

    bool IsShowScreen() override { return _presenter->IsShowScreen(); }
    void NextLevelShowing() override;
    int LevelNumberDisplayScreen() const override { return _levelNumberDisplayScreen; }
    IMissionsForDay* MissionForDay() override;
    IMissionsContainer* MissionsContainer() override;
    int Level() override;

private:
    std::unique_ptr<MissionScreenDisplayPresenterImpl> _presenter;
    engine::Ref<IMissionsContainer> _missionsContainer;
};

}  // namespace packages::screens::missions
