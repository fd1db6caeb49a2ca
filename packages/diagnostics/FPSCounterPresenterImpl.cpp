/*
 * Turns frame times into three coloured labels. Each Update writes one rate into a ring buffer,
 * rescans the whole ring for highest, average and lowest, picks a colour band for each and passes
 * text and colour to the view. Clicks are counted separately and deactivate the view when they
 * reach the configured amount.
 */
#include "packages/diagnostics/FPSCounterPresenterImpl.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "packages/diagnostics/FrameRate.h"

namespace packages::diagnostics {
namespace {

// Clamping keeps the index inside the table, so a value of 144 would read "99"; the stored figures
// are not changed.
const std::string& Label(int value) {
    return FPSCounterPresenterImpl::StringsFrom00To99()[static_cast<std::size_t>(
        std::clamp(value, FPSCounterPresenterImpl::MinFPS, FPSCounterPresenterImpl::MaxFPS))];
}

}  // namespace

const std::array<std::string, 100>& FPSCounterPresenterImpl::StringsFrom00To99() {
    static const std::array<std::string, 100> strings = [] {
        std::array<std::string, 100> out;
        for (int i = 0; i < 100; ++i) {
            // Tens digit, then units digit: 7 becomes "07" and 42 becomes "42".
            out[static_cast<std::size_t>(i)] = {static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
        }
        return out;
    }();
    return strings;
}

FPSCounterPresenterImpl::FPSCounterPresenterImpl(FPSView* fpsView, int frameRange, int deactivationClickAmount,
                                                 std::vector<FPSColor> fpsColors)
    : _fpsView(fpsView),
      _frameRange(frameRange),
      _deactivationClickAmount(deactivationClickAmount),
      _fpsColors(std::move(fpsColors)) {
    if (_fpsView == nullptr) throw std::invalid_argument("fpsView");
    if (_frameRange < 1 || _frameRange > MaxFPS) throw std::invalid_argument("Frame range must be from 1 to 99");
    // The zeros take part in the figures until the ring has filled once: with a range of 60, after
    // 30 frames at 60 the average is 30 and the lowest is 0.
    _fpsBuffer.assign(static_cast<std::size_t>(_frameRange), 0);
}

void FPSCounterPresenterImpl::Update() {
    const std::optional<int> fps = FrameRateOf(_fpsView->UnscaledDeltaTime());
    if (!fps) return;
    _fpsBuffer[static_cast<std::size_t>(_fpsBufferIndex)] = *fps;
    if (++_fpsBufferIndex >= _frameRange) _fpsBufferIndex = 0;

    int highest = 0;
    int lowest = _fpsBuffer.front();
    std::int64_t sum = 0;
    for (const int value : _fpsBuffer) {
        highest = std::max(highest, value);
        lowest = std::min(lowest, value);
        sum += value;
    }
    _highestFPS = highest;
    _lowestFPS = lowest;
    // The fraction is dropped: 60, 59 and 59 over a range of 3 give 59.
    _averageFPS = static_cast<int>(static_cast<double>(sum) / _frameRange);

    const FPSColor* highestColor = nullptr;
    const FPSColor* averageColor = nullptr;
    const FPSColor* lowestColor = nullptr;
    // The first band whose minimum is reached wins, so the list must run from the highest minimum
    // down. With minimums 50, 30 and 0, a value of 45 skips the first and takes the second.
    for (const FPSColor& band : _fpsColors) {
        if (!highestColor && band.MinimumFPS() <= _highestFPS) highestColor = &band;
        if (!averageColor && band.MinimumFPS() <= _averageFPS) averageColor = &band;
        if (!lowestColor && band.MinimumFPS() <= _lowestFPS) lowestColor = &band;
        if (highestColor && averageColor && lowestColor) break;
    }
    // Each check comes just before its own label, so a throw for a later value leaves the earlier
    // labels already updated.
    if (!highestColor) throw std::invalid_argument("Incorrect highest FPS color state");
    _fpsView->DisplayHighestFPSLabel(Label(_highestFPS), highestColor->Color());
    if (!averageColor) throw std::invalid_argument("Incorrect average FPS color state");
    _fpsView->DisplayAverageFPSLabel(Label(_averageFPS), averageColor->Color());
    if (!lowestColor) throw std::invalid_argument("Incorrect lowest FPS color state");
    _fpsView->DisplayLowestFPSLabel(Label(_lowestFPS), lowestColor->Color());
}

void FPSCounterPresenterImpl::OnClick() {
    // Equality makes this fire once, on the exact click; an amount of 0 finds no match because the
    // first click already counts as 1.
    if (++_timesClicked == _deactivationClickAmount) _fpsView->Deactivate();
}

}  // namespace packages::diagnostics
