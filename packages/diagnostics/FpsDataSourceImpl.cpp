/*
 * Gathers frame rates until a window is full, then folds it into running totals in Calculate, so
 * the query results change once per window and not per frame. Bad-frame recording is switched on
 * only after a chain of one-frame waits begun by OnStart or FocusChanged, and a pause switches it
 * off. Idle measuring is shared between threads through a mutex and an atomic flag.
 */
#include "packages/diagnostics/FpsDataSourceImpl.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "packages/diagnostics/FrameRate.h"
#include "packages/diagnostics/Utils.h"

namespace packages::diagnostics {

FpsDataSourceImpl::FpsDataSourceImpl(FpsDataSourceView& view) : _view(view) {
    const int frameRange = _view.FrameRange();
    if (frameRange < 1) throw std::invalid_argument("Frame range must be at least 1");
    _fpsBuffer.assign(static_cast<std::size_t>(frameRange), 0);
}

void FpsDataSourceImpl::Update() {
    const std::optional<int> fps = FrameRateOf(_view.UnscaledDeltaTime());
    if (!fps) return;
    const int frameRange = static_cast<int>(_fpsBuffer.size());
    if (_fpsBufferIndex >= frameRange) _fpsBufferIndex = 0;
    _fpsBuffer[static_cast<std::size_t>(_fpsBufferIndex)] = *fps;
    // The index stays at the end until the next Update resets it. Calculate may reorder the
    // buffer, since the next window overwrites every slot.
    if (++_fpsBufferIndex == frameRange) Calculate();
}

void FpsDataSourceImpl::Calculate() {
    // Ascending order puts the slowest values first, which both the lowestCount test and front()
    // below depend on.
    std::sort(_fpsBuffer.begin(), _fpsBuffer.end());
    const int lowestCount = _view.LowestFpsCount();
    const int threshold = _view.ThresholdFpsValue();
    const bool recording = _view.BadFramesRecordingEnabled();
    std::int64_t windowSum = 0;
    for (std::size_t i = 0; i < _fpsBuffer.size(); ++i) {
        const int value = _fpsBuffer[i];
        windowSum += value;
        _averageFpsSum += value;
        ++_frameAverageCount;
        // With a window of 20, 30, 60, 60 and a count of 2, this adds 50 to the sum and 2 to the
        // count, an average of 25.
        if (static_cast<int>(i) < lowestCount) {
            _averageLowestFpsSum += value;
            ++_frameLowestCount;
        }
        if (value < threshold && recording) ++_framesDropCount;
    }
    if (recording && (_lowestFps == Undefined || _lowestFps > _fpsBuffer.front())) _lowestFps = _fpsBuffer.front();

    // The first read avoids the mutex while nothing is measured; the second, under the lock, is
    // needed because StopIdleMeasuring may have run in between.
    if (_isMeasuring.load(std::memory_order_acquire)) {
        std::lock_guard lock(_syncLock);
        if (_isMeasuring.load(std::memory_order_relaxed)) {
            const int window = static_cast<int>(static_cast<double>(windowSum) / static_cast<double>(_fpsBuffer.size()));
            // Later windows weigh more: 60, 40, 40 gives 60, then 50, then 45.
            _averageIdleFps = _averageIdleFps == Undefined ? window : (_averageIdleFps + window) / 2;
        }
    }
}

int FpsDataSourceImpl::AverageFps() const {
    return _frameAverageCount == 0 ? 0 : static_cast<int>(_averageFpsSum / _frameAverageCount);
}

int FpsDataSourceImpl::LowestAverageFps() const {
    return _frameLowestCount == 0 ? 0 : static_cast<int>(_averageLowestFpsSum / _frameLowestCount);
}

void FpsDataSourceImpl::WaitOneFrame() {
    // Marks the chain as running so that a start and a focus gain close together do not begin two
    // chains, which would advance the frame counter twice as fast.
    _waitRoutinePending = true;
    _view.SendRoutine(_view.WaitForFrameRoutine());
}

void FpsDataSourceImpl::OnStart() {
    if (!_waitRoutinePending) WaitOneFrame();
}

void FpsDataSourceImpl::FocusChanged(bool hasFocus) {
    if (hasFocus && !_waitRoutinePending) WaitOneFrame();
}

void FpsDataSourceImpl::PauseChanged(bool pauseStatus) {
    if (pauseStatus) _view.ChangeBadFpsRecordingState(false);
}

void FpsDataSourceImpl::OnWaitRoutineEnded() {
    _waitRoutinePending = false;
    ++_frameCounter;
    // With a delay of 10, nine passes renew the wait and the tenth turns recording on.
    if (_frameCounter < _view.FrameCountDelayValueOnResume()) {
        WaitOneFrame();
        return;
    }
    _frameCounter = 0;
    _view.ChangeBadFpsRecordingState(true);
}

void FpsDataSourceImpl::StartIdleMeasuring() {
    std::lock_guard lock(_syncLock);
    if (_isMeasuring.load(std::memory_order_relaxed)) {
        Utils::LogAndCrash(
            "FPS are already being measured, please check your code for executing StartIdleMeasuring() prior to "
            "StopIdleMeasuring().");
    }
    _isMeasuring.store(true, std::memory_order_release);
}

int FpsDataSourceImpl::StopIdleMeasuring() {
    std::lock_guard lock(_syncLock);
    if (!_isMeasuring.load(std::memory_order_relaxed)) {
        Utils::LogAndCrash(
            "Nothing was being measured, please check your code for executing StartIdleMeasuring() prior to "
            "StopIdleMeasuring()");
    }
    const int result = _averageIdleFps;
    // Resetting makes the next measurement start afresh. The result is Undefined (-1) if no window
    // was completed while measuring.
    _averageIdleFps = Undefined;
    _isMeasuring.store(false, std::memory_order_release);
    return result;
}

int FpsDataSourceImpl::LowestFpsCountValue() const { return _view.LowestFpsCount(); }

void FpsDataSourceImpl::SetLowestFpsCountValue(int value) { _view.ChangeLowestFpsCountValue(value); }

}  // namespace packages::diagnostics
