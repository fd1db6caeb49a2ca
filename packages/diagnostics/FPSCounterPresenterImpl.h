#pragma once
// The on-screen FPS counter: a ring of the last frameRange frame rates, their highest, average and
// lowest shown as two-digit labels coloured by band; a number of clicks hides the panel.
#include <array>
#include <string>
#include <vector>

#include "packages/diagnostics/FPSColor.h"
#include "packages/diagnostics/FPSView.h"

namespace packages::diagnostics {

class FPSCounterPresenterImpl final : public FPSCounterPresenter {
public:
    static constexpr int MinFPS = 0;
    static constexpr int MaxFPS = 99;
    // "00" to "99", built once so no label text is made per frame.
    static const std::array<std::string, 100>& StringsFrom00To99();

    // Throws std::invalid_argument for a missing view ("fpsView") and for a frame range outside
    // 1..99: a range of 0 would leave no buffer to measure with.
    FPSCounterPresenterImpl(FPSView* fpsView, int frameRange, int deactivationClickAmount,
                            std::vector<FPSColor> fpsColors);

    // A frame time of 0 is skipped. Throws std::invalid_argument when a value finds no colour.
    void Update() override;
    void OnClick() override;

    int HighestFPS() const { return _highestFPS; }
    int AverageFPS() const { return _averageFPS; }
    int LowestFPS() const { return _lowestFPS; }

private:
    FPSView* _fpsView;
    int _frameRange;
    int _deactivationClickAmount;
    std::vector<FPSColor> _fpsColors;
    std::vector<int> _fpsBuffer;
    int _fpsBufferIndex = 0;
    int _timesClicked = 0;
    int _highestFPS = 0;
    int _averageFPS = 0;
    int _lowestFPS = 0;
};

}  // namespace packages::diagnostics
