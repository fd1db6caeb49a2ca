#pragma once
// The daily missions on the object tagged "DailyMissions": owns the days, saves them whole on every
// change, and moves to the next day when the clock says so.
#include "packages/screens/missions/IMissionsContainer.h"
#include "packages/screens/missions/MissionsContainerPresenter.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace packages::screens::missions {

class TimerDailyMissionsMono;

class MissionsContainerMono final : public engine::Behaviour, public IMissionsContainer {
public:
    static constexpr const char* Tag = "DailyMissions";
    // Through which gameplay reports progress; null while no container exists.
    static inline engine::Ref<IMissionsContainer>& MissionsForDayContainerInstance = IMissionsContainer::Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void SetValue(int type, int amount) override;
    MissionsForDayContainer& GetMissionsForDayContainer() override { return _container; }
    void SetMissionsForDayContainer(MissionsForDayContainer container) override { _container = std::move(container); }
    void SaveMissionData() override;
    void NextDay() override;
    void CheckNextDay() override;

    // Authored: the missions table's text and the container it was parsed into.
    std::string table;
    MissionsForDayContainer missionsForDayContainer;

    // Editor commands, never called in play.
    bool ParseMission(std::string* error = nullptr);
    void DeleteFileSaveDataFile();

private:
    bool Usable() const { return _presenter != nullptr && _container.IsUsable(); }

    engine::Ref<TimerDailyMissionsMono> _timer;
    std::unique_ptr<MissionsContainerPresenterImpl> _presenter;
    MissionsForDayContainer _container;
    engine::ListenerId _newDayListener = 0;
};

}  // namespace packages::screens::missions
