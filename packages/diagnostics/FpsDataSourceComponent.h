/*
 * Holds the settings and the recording switch that the measuring service reads and changes through
 * its view interface. The service is created in Awake and shared by pointer, yet keeps a reference
 * to this component, so it must not be used after the component is gone.
 */
#pragma once
// The FPS measuring service's component, on the object tagged "FPSPanel".
#include <memory>

#include "engine/core/Component.h"
#include "packages/diagnostics/FpsDataSource.h"
#include "packages/diagnostics/FpsDataSourceImpl.h"

namespace packages::diagnostics {

class FpsDataSourceComponent final : public engine::Behaviour, public FpsDataSourceView {
public:
    FpsDataSourceComponent() = default;
    FpsDataSourceComponent(int lowestFpsCount, int frameCountDelayOnResume, int thresholdFps, int frameRange_)
        : lowestFpsCountValue(lowestFpsCount),
          frameCountDelayValueOnResume(frameCountDelayOnResume),
          thresholdFpsValue(thresholdFps),
          frameRange(frameRange_) {}
    // The presenter talks back to the component that made it.
    FpsDataSourceComponent(const FpsDataSourceComponent&) = delete;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    int LowestFpsCount() const override { return lowestFpsCountValue; }
    int ThresholdFpsValue() const override { return thresholdFpsValue; }
    int FrameCountDelayValueOnResume() const override { return frameCountDelayValueOnResume; }
    int FrameRange() const override { return frameRange; }
    bool BadFramesRecordingEnabled() const override { return _lowestFpsRecordingEnabledValue; }
    float UnscaledDeltaTime() const override;
    engine::Routine WaitForFrameRoutine() override;
    void SendRoutine(engine::Routine routine) override { StartRoutine(std::move(routine)); }
    void ChangeBadFpsRecordingState(bool recordingEnabled) override { _lowestFpsRecordingEnabledValue = recordingEnabled; }
    void ChangeLowestFpsCountValue(int value) override { lowestFpsCountValue = value; }

    // How many of the slowest values in each window feed the lowest average; read anew for each
    // window, so a change applies from the next one.
    int lowestFpsCountValue = 5;
    // One-frame waits before recording turns on; 0 and 1 both give a single wait, because the
    // counter is raised before it is compared.
    int frameCountDelayValueOnResume = 10;
    // Values strictly below this count as dropped frames.
    int thresholdFpsValue = 30;
    // Read once, when the service is built; later changes do not resize its window.
    int frameRange = 60;

private:
    // Turned on when the wait ends and off by a pause.
    bool _lowestFpsRecordingEnabledValue = false;

public:
    // None when the settings were rejected (a frame range below 1).
    std::shared_ptr<FpsDataSourceImpl> FpsDataSourcePresenter;
};

}  // namespace packages::diagnostics
