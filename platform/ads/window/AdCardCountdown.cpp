/*
 * Runs the card's clock and label each frame until the time is up, then reports it once.
 */
#include "platform/ads/window/AdCardCountdown.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace platform {

void AdCardCountdown::Update() {
    if (!_finished) return;
    _remaining -= engine::Time::UnscaledDeltaTime();
    Show();
    if (_remaining <= 1e-9) {
        // Emptied before the call, so later updates return at the top and can't report again.
        auto finished = std::exchange(_finished, {});
        finished();
    }
}

void AdCardCountdown::Show() {
    // Rounds up, so 4.2 shows 5; the small tolerance keeps 3.0000000001 from showing 4.
    const int whole = static_cast<int>(std::ceil(std::max(0.0, _remaining) - 1e-9));
    if (whole == _shown) return;
    _shown = whole;
    if (auto* label = _label.Get()) label->SetText(engine::Cat("Ad closes in ", whole, " s"));
}

}  // namespace platform
