/*
 * Plays a card as a timer that calls back when it ends.
 */
#include "platform/ads/AdPresenter.h"

#include <utility>

#include "platform/clock/ServiceClock.h"

namespace platform {

void HeadlessAdPresenter::ShowFullScreen(AdFormat /*format*/, double seconds, std::function<void(bool)> closed) {
    _closed = std::move(closed);
    const unsigned show = ++_show;
    // The timer can't be cancelled, so it carries its show number. If card 1 closes early and card
    // 2 opens, card 1's timer arrives with 1 while _show is 2, and Close ignores it.
    ServiceClock::Get().Post(seconds, [this, show] { Close(true, show); });
}

void HeadlessAdPresenter::CloseEarly() { Close(false, _show); }

void HeadlessAdPresenter::Close(bool watchedToEnd, unsigned show) {
    if (show != _show || !_closed) return;
    auto closed = std::exchange(_closed, {});
    closed(watchedToEnd);
}

}  // namespace platform
