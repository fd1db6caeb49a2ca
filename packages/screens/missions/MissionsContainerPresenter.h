#pragma once
// Loads, saves and advances the missions container for its component.
#include "packages/screens/missions/MissionsForDayContainer.h"

#include "packages/screens/ClassSerializer.h"

#include <string_view>

namespace packages::screens::missions {

class IMissionsContainer;
class TimerDailyMissions;

class MissionsContainerPresenter {
public:
    virtual ~MissionsContainerPresenter() = default;
    virtual void SaveMissionsData() = 0;
    virtual MissionsForDayContainer& GetMissionsData() = 0;
    virtual void SetValue(int id, int value) = 0;
    virtual void CheckNewDay() = 0;
};

class MissionsContainerPresenterImpl final : public MissionsContainerPresenter {
public:
    static constexpr std::string_view UpdatePrefForDailyMission = "UpdateDailyMissionsSerializeFile";
    static constexpr std::string_view FileName = "MissionsForDayContainer";

    // `authored` is the table's container, used on a first run and when the saved file is unusable.
    MissionsContainerPresenterImpl(IMissionsContainer& view, TimerDailyMissions& timer, MissionsForDayContainer authored);

    void SaveMissionsData() override;
    // The saved container when the file is there, marked current and readable; else the authored
    // one stamped now, written before it is marked current.
    MissionsForDayContainer& GetMissionsData() override;
    void SetValue(int id, int value) override;
    void CheckNewDay() override;

    runtime::serializer::ClassSerializer& Serializer() { return _serializer; }

private:
    IMissionsContainer& _view;   // the component that owns this presenter
    TimerDailyMissions& _timer;  // a component of the same object
    MissionsForDayContainer _authored;
    runtime::serializer::ClassSerializer _serializer;
};

}  // namespace packages::screens::missions
