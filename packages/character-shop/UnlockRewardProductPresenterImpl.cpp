/*
 * Keeps the cooldown of the rewarded unlock as a start time in ticks, held by the view and saved
 * as text in the preferences. A click with enough earlier rewards stores a new start and disables
 * the button; OnUpdate then rewrites the countdown until the wait has passed and enables it again.
 * Readiness is asked through the view, which forwards the question back to
 * OnUnlockRewardButtonReady.
 */
#include "packages/character-shop/UnlockRewardProductPresenterImpl.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <algorithm>

#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "packages/character-shop/LocalTicks.h"

namespace packages::character_shop {

std::uint64_t UnlockRewardProductPresenterImpl::ReadSavedStart() {
    const std::string text = engine::Preferences::GetString(LastUnlockDataPrefs, "0");
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits: an empty text, "12a" or an overflow gives 0, a
    // start so far back that the cooldown counts as over.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

float UnlockRewardProductPresenterImpl::RemainingSeconds() const {
    // Unsigned on purpose: a start later than now (the clock set back) wraps to a huge elapsed time.
    const std::uint64_t elapsedMs = (LocalTicksNow() - _iUnlockRewardProductView.LastProductOpenData()) / 10000;
    // A tick is a ten-thousandth of a millisecond: 60 seconds are 600,000,000 ticks or 60,000 ms,
    // so a wait of 900 leaves 840. Past the end the result is negative.
    return (_iUnlockRewardProductView.SecondsToWait() * 1000.0f - static_cast<float>(elapsedMs)) / 1000.0f;
}

bool UnlockRewardProductPresenterImpl::OnUnlockRewardButtonReady() {
    // Not a plain query: each call that finds the wait over also zeroes the click count, so a new
    // round begins. At exactly 0 seconds left it is not ready yet.
    const bool ready = RemainingSeconds() < 0;
    if (ready) engine::Preferences::SetInt(NumberRewardClicksPrefs, 0);
    return ready;
}

void UnlockRewardProductPresenterImpl::OnCheckReadyButton() {
    const bool ready = _iUnlockRewardProductView.UnlockRewardButtonReady();
    if (auto* button = _iUnlockRewardProductView.UnlockRewardProductButton()) button->interactable = ready;
    _iUnlockRewardProductView.EnableTextTimerButton(!ready);
}

void UnlockRewardProductPresenterImpl::OnRewardButtonClick(int countBeforeVideo) {
    if (countBeforeVideo < CooldownAfterCount) return;
    const std::uint64_t now = LocalTicksNow();
    // The view's copy drives the running countdown, while the saved one below lets it go on after
    // the shop is opened again.
    _iUnlockRewardProductView.SetLastProductOpenData(now);
    if (auto* button = _iUnlockRewardProductView.UnlockRewardProductButton()) button->interactable = false;
    _iUnlockRewardProductView.EnableTextTimerButton(true);
    engine::Preferences::SetString(LastUnlockDataPrefs, std::to_string(now));
}

void UnlockRewardProductPresenterImpl::OnUpdate() {
    auto* button = _iUnlockRewardProductView.UnlockRewardProductButton();
    // An enabled button has no countdown to show, so the work is done just while it is disabled.
    if (!button || button->interactable) return;
    if (_iUnlockRewardProductView.UnlockRewardButtonReady()) {
        button->interactable = true;
        _iUnlockRewardProductView.EnableTextTimerButton(false);
        return;
    }
    if (auto* text = _iUnlockRewardProductView.TimerButtonText()) text->SetText(FormatRemaining(RemainingSeconds()));
}

std::string UnlockRewardProductPresenterImpl::FormatRemaining(float seconds) {
    // Rounds to the nearest second and stops at zero: 3725.4 gives 3725, shown as 01:02:05.
    const long total = std::max(0L, std::lround(seconds));
    char out[32];
    std::snprintf(out, sizeof out, "%02ld:%02ld:%02ld", total / 3600, total % 3600 / 60, total % 60);
    return out;
}

}  // namespace packages::character_shop
