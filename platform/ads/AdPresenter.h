#pragma once
// How the ad stand-in shows its ads to a person: a full-screen test card that closes after its
// time or by its close button, and a banner strip.
#include <functional>

#include "platform/ads/AdTypes.h"

namespace platform {

class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    // Shows a full-screen ad for `seconds`; `closed(watchedToEnd)` is called once, on the main thread.
    virtual void ShowFullScreen(AdFormat format, double seconds, std::function<void(bool watchedToEnd)> closed) = 0;
    // The person closes the card before its time is up.
    virtual void CloseEarly() = 0;
    virtual bool IsShowingFullScreen() const = 0;
    virtual void SetBannerVisible(bool visible) = 0;
    virtual bool BannerVisible() const = 0;
};

// Headless: the card "shows" for its simulated time on the service clock; nothing is drawn.
class HeadlessAdPresenter final : public AdPresenter {
public:
    void ShowFullScreen(AdFormat format, double seconds, std::function<void(bool watchedToEnd)> closed) override;
    void CloseEarly() override;
    bool IsShowingFullScreen() const override { return static_cast<bool>(_closed); }
    void SetBannerVisible(bool visible) override { _bannerVisible = visible; }
    bool BannerVisible() const override { return _bannerVisible; }

private:
    void Close(bool watchedToEnd, unsigned show);

    std::function<void(bool)> _closed;
    unsigned _show = 0;  // tells a stale timer of an earlier card from the current one
    bool _bannerVisible = false;
};

}  // namespace platform
