#pragma once
// The FPS measuring service: collects frame rates in windows of FrameRange frames, keeps running
// averages of all frames and of the slowest ones, counts frames under a threshold while bad-frame
// recording is on, and measures an idle average between StartIdleMeasuring and StopIdleMeasuring.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "packages/diagnostics/FpsDataSource.h"

namespace packages::diagnostics {

class FpsDataSourceImpl final : public FpsDataSourcePresenter, public FpsDataSource, public FpsDataSourceInteractor {
public:
    static constexpr int Undefined = -1;

    // Throws std::invalid_argument when the view's frame range is below 1: there would be no
    // window to complete.
    explicit FpsDataSourceImpl(FpsDataSourceView& view);

    // Presenter: main thread. A frame time of 0 is skipped.
    void Update() override;
    void OnStart() override;
    void PauseChanged(bool pauseStatus) override;
    void FocusChanged(bool hasFocus) override;
    void OnWaitRoutineEnded() override;

    // Queries.
    void StartIdleMeasuring() override;
    int StopIdleMeasuring() override;
    int FramesDropCount() const override { return _framesDropCount; }
    int AverageFps() const override;
    int LowestFps() const override { return _lowestFps; }
    int LowestAverageFps() const override;

    int LowestFpsCountValue() const override;
    void SetLowestFpsCountValue(int value) override;

private:
    void Calculate();
    void WaitOneFrame();

    std::mutex _syncLock;
    FpsDataSourceView& _view;
    std::atomic<bool> _isMeasuring{false};
    std::vector<int> _fpsBuffer;
    int _fpsBufferIndex = 0;
    int _framesDropCount = 0;
    int _lowestFps = Undefined;
    bool _waitRoutinePending = false;
    // Sums over the whole run; wide so that days of frames cannot overflow them.
    std::int64_t _averageFpsSum = 0;
    std::int64_t _frameAverageCount = 0;
    int _frameCounter = 0;
    std::int64_t _averageLowestFpsSum = 0;
    std::int64_t _frameLowestCount = 0;
    int _averageIdleFps = Undefined;
};

}  // namespace packages::diagnostics
