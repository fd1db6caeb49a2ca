/*
 * Loads the missions from their file or starts them from the authored table, takes in progress and
 * moves to the next day. Awake creates the presenter and loads, and Start then checks the date.
 * The presenter owns the file and the rules, while the component holds the container both work on.
 * Progress and day changes are saved at once, and pausing or quitting saves again.
 */
#include "packages/screens/missions/DailyMissionsParser.h"
#include "packages/screens/missions/MissionsContainerMono.h"
#include "packages/screens/missions/MissionsSaveFile.h"
#include "packages/screens/missions/TimerDailyMissionsMono.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/Preferences.h"

namespace packages::screens::missions {

MissionsContainerPresenterImpl::MissionsContainerPresenterImpl(IMissionsContainer& view, TimerDailyMissions& timer,
                                                               MissionsForDayContainer authored)
    : _view(view),
      _timer(timer),
      _authored(std::move(authored)),
      _serializer(std::string(FileName), std::string(runtime::serializer::ClassSerializer::BaseFolderName)) {}

void MissionsContainerPresenterImpl::SaveMissionsData() {
    if (!_serializer.SerializingClass(_view.GetMissionsForDayContainer())) {
        engine::Log::Error("Daily missions: the missions file could not be written");
    }
}

MissionsForDayContainer& MissionsContainerPresenterImpl::GetMissionsData() {
    // The file counts only together with a preference of 1. A missing preference reads as 0, so
    // the authored days are used even if a file exists.
    if (_serializer.ExistsSerializationFile() && engine::Preferences::GetInt(UpdatePrefForDailyMission, 0) == 1) {
        if (auto saved = _serializer.GetDeserializingClass<MissionsForDayContainer>()) {
            _view.SetMissionsForDayContainer(std::move(*saved));
            SaveMissionsData();
            return _view.GetMissionsForDayContainer();
        }
        engine::Log::Error("Daily missions: the missions file is unusable; starting again from the authored days");
    }
    // Works on a copy, so the authored table keeps its initial values.
    MissionsForDayContainer fresh = _authored;
    // The first day needs a start date because CheckNewDay hands it to the timer to tell whether
    // the day is over.
    if (fresh.IsUsable()) fresh.CurrentMissionsForDay().SetDate(_timer.GetLongStartTime());
    _view.SetMissionsForDayContainer(std::move(fresh));
    // Marked current only once the file is there, so a failed first write starts over next run.
    if (_serializer.SerializingClass(_view.GetMissionsForDayContainer())) {
        engine::Preferences::SetInt(UpdatePrefForDailyMission, 1);
    } else {
        engine::Log::Error("Daily missions: the missions file could not be written");
    }
    return _view.GetMissionsForDayContainer();
}

void MissionsContainerPresenterImpl::SetValue(int id, int value) {
    MissionsForDayContainer& container = _view.GetMissionsForDayContainer();
    if (container.IsUsable()) container.CurrentMissionsForDay().SetValueMission(id, value);
}

void MissionsContainerPresenterImpl::CheckNewDay() {
    MissionsForDayContainer& container = _view.GetMissionsForDayContainer();
    // Goes through the view so that the new day is also dated and saved. One check advances by one
    // day at most, however long the player was away.
    if (container.IsUsable() && _timer.CheckNewDay(container.CurrentMissionsForDay().DateStart())) _view.NextDay();
}

void MissionsContainerMono::Awake() {
    MissionsForDayContainerInstance = Self<MissionsContainerMono>();
    _timer = GetComponent<TimerDailyMissionsMono>();
    if (!_timer) {
        engine::Log::Error("Daily missions: no missions clock beside the container on " + Name());
        return;
    }
    // missionsForDayContainer is the authored table; the days in play are kept apart in
    // _container, which GetMissionsData fills through the view.
    _presenter = std::make_unique<MissionsContainerPresenterImpl>(*this, *_timer, missionsForDayContainer);
    _presenter->GetMissionsData();
    if (!_container.IsUsable()) engine::Log::Error("Daily missions: the authored table holds no usable days");
    // Added after loading, so a new-day event can't advance days that aren't there yet. The handle
    // is kept because the lambda captures `this` and has to be removed in OnDestroy.
    _newDayListener = _timer->NewDay().AddListener([this] { NextDay(); });
}

void MissionsContainerMono::Start() { CheckNextDay(); }

void MissionsContainerMono::OnDestroy() {
    // The timer may be destroyed before this component, so the reference is tested first.
    if (TimerDailyMissionsMono* timer = _timer.Get()) timer->NewDay().RemoveListener(_newDayListener);
}

// Saves on resuming as well as on pausing, since the argument is ignored.
void MissionsContainerMono::OnApplicationPause(bool /*paused*/) { SaveMissionData(); }

void MissionsContainerMono::OnApplicationQuit() { SaveMissionData(); }

void MissionsContainerMono::SetValue(int type, int amount) {
    if (!Usable()) {
        engine::Log::Warning("Daily missions: progress of type " + std::to_string(type) + " dropped, no usable days");
        return;
    }
    _presenter->SetValue(type, amount);
    SaveMissionData();
}

void MissionsContainerMono::SaveMissionData() {
    if (Usable()) _presenter->SaveMissionsData();
}

void MissionsContainerMono::NextDay() {
    if (!Usable() || !_timer) return;
    _container.NextMissionsDay();
    // SetDate acts on the current day, so the step to the next day must come first; the other way
    // round the finished day would get the new date.
    _container.CurrentMissionsForDay().SetDate(_timer->GetLongStartTime());
    SaveMissionData();
}

void MissionsContainerMono::CheckNextDay() {
    if (Usable()) _presenter->CheckNewDay();
}

bool MissionsContainerMono::ParseMission(std::string* error) {
    // Fills the authored table only, so days already in play don't change.
    return DailyMissionsParser::ParseInto(table, missionsForDayContainer, error);
}

void MissionsContainerMono::DeleteFileSaveDataFile() {
    // Removes only the file. The days in memory stay, and the next save writes them out again.
    if (_presenter) _presenter->Serializer().DeleteFile();
}

}  // namespace packages::screens::missions
