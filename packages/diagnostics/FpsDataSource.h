#pragma once
// The FPS measuring service's interfaces: what it needs of its component, what the component
// drives, and what other code may query.
#include "engine/core/Routine.h"

namespace packages::diagnostics {

class FpsDataSourceView {
public:
    virtual ~FpsDataSourceView() = default;
    virtual int LowestFpsCount() const = 0;
    virtual int ThresholdFpsValue() const = 0;
    virtual int FrameCountDelayValueOnResume() const = 0;
    virtual int FrameRange() const = 0;
    virtual bool BadFramesRecordingEnabled() const = 0;
    virtual float UnscaledDeltaTime() const = 0;
    // A routine that waits one frame and then calls OnWaitRoutineEnded of the presenter.
    virtual engine::Routine WaitForFrameRoutine() = 0;
    virtual void SendRoutine(engine::Routine routine) = 0;
    virtual void ChangeBadFpsRecordingState(bool recordingEnabled) = 0;
    virtual void ChangeLowestFpsCountValue(int value) = 0;
};

class FpsDataSourcePresenter {
public:
    virtual ~FpsDataSourcePresenter() = default;
    virtual void Update() = 0;
    virtual void OnStart() = 0;
    virtual void PauseChanged(bool pauseStatus) = 0;
    virtual void FocusChanged(bool hasFocus) = 0;
    virtual void OnWaitRoutineEnded() = 0;
};

// For code that queries the measurements. The idle-measuring pair may be called from any thread.
class FpsDataSource {
public:
    virtual ~FpsDataSource() = default;
    virtual void StartIdleMeasuring() = 0;
    virtual int StopIdleMeasuring() = 0;
    virtual int FramesDropCount() const = 0;
    virtual int AverageFps() const = 0;
    virtual int LowestFps() const = 0;
    virtual int LowestAverageFps() const = 0;
};

class FpsDataSourceInteractor {
public:
    virtual ~FpsDataSourceInteractor() = default;
    virtual int LowestFpsCountValue() const = 0;
    virtual void SetLowestFpsCountValue(int value) = 0;
};

}  // namespace packages::diagnostics
