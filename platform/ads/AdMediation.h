#pragma once
// Stand-in for the ad mediation service: banner, interstitial and rewarded units that load after a
// delay and may find no fill, show through an AdPresenter, and report every step with the
// service's events. Events are raised on the main thread through the service clock, never inside
// the call that caused them. Each format's behaviour is scriptable (see AdScript).
#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "platform/ads/AdPresenter.h"
#include "platform/ads/AdTypes.h"

namespace platform {

struct AdScript {
    bool fill = true;              // a load finds an ad
    double loadDelay = 1.0;        // seconds until a load answers
    double showSeconds = 5.0;      // how long the card stays up when watched to the end
    bool closeEarly = false;       // the person closes the card after closeEarlyAfter seconds
    double closeEarlyAfter = 1.0;
    bool grantReward = true;       // a rewarded ad watched to the end grants its reward
    bool click = false;            // the person taps the ad while it shows
    bool failDisplay = false;      // showing a loaded ad fails
};

// The events of one full-screen format.
struct FullScreenAdEvents {
    engine::Event<std::string, AdInfo> OnAdLoadedEvent;
    engine::Event<std::string, AdErrorInfo> OnAdLoadFailedEvent;
    engine::Event<std::string, AdInfo> OnAdDisplayedEvent;
    engine::Event<std::string, AdErrorInfo, AdInfo> OnAdDisplayFailedEvent;
    engine::Event<std::string, AdInfo> OnAdClickedEvent;
    engine::Event<std::string, AdInfo> OnAdHiddenEvent;
    engine::Event<std::string, AdReward, AdInfo> OnAdReceivedRewardEvent;  // rewarded only
};

struct BannerAdEvents {
    engine::Event<std::string, AdInfo> OnAdLoadedEvent;
    engine::Event<std::string, AdErrorInfo> OnAdLoadFailedEvent;
    engine::Event<std::string, AdInfo> OnAdClickedEvent;
    engine::Event<std::string, AdInfo> OnAdExpandedEvent;
    engine::Event<std::string, AdInfo> OnAdCollapsedEvent;
};

class AdMediation final : public engine::Subsystem {
public:
    explicit AdMediation(std::unique_ptr<AdPresenter> presenter = std::make_unique<HeadlessAdPresenter>());

    // The service of the current world, added to it (headless) when it has none yet.
    static AdMediation& Get();

    // Start-up. The key is kept, never logged.
    void SetSdkKey(const std::string& key);
    void InitializeSdk();
    void SetHasUserConsent(bool consent);
    engine::Event<> OnSdkInitializedEvent;

    // Banner.
    void CreateBanner(const std::string& unit, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& unit, engine::Color color);
    void ShowBanner(const std::string& unit);
    void HideBanner(const std::string& unit);
    void DestroyBanner(const std::string& unit);
    BannerAdEvents Banner;

    // Interstitial.
    void LoadInterstitial(const std::string& unit);
    bool IsInterstitialReady(const std::string& unit) const;
    void ShowInterstitial(const std::string& unit);
    FullScreenAdEvents Interstitial;

    // Rewarded.
    void LoadRewardedAd(const std::string& unit);
    bool IsRewardedAdReady(const std::string& unit) const;
    void ShowRewardedAd(const std::string& unit);
    FullScreenAdEvents Rewarded;

    // Scripting and inspection.
    AdScript& Script(AdFormat format);
    AdPresenter& Presenter() { return *_presenter; }
    bool Initialized() const { return _initialized; }
    bool HasSdkKey() const { return !_sdkKey.empty(); }
    bool UserConsent() const { return _consent; }
    int BannersCreated() const { return _bannersCreated; }
    bool BannerExists() const { return _bannerExists; }
    bool BannerVisible() const { return _presenter->BannerVisible(); }
    engine::Color BannerBackground() const { return _bannerBackground; }

private:
    struct Unit {
        bool loading = false;
        bool ready = false;
    };
    void Load(AdFormat format, const std::string& unit);
    void Show(AdFormat format, const std::string& unit);
    FullScreenAdEvents& EventsOf(AdFormat format) { return format == AdFormat::Rewarded ? Rewarded : Interstitial; }
    AdInfo InfoFor(const std::string& unit) const;

    std::unique_ptr<AdPresenter> _presenter;
    std::map<AdFormat, AdScript> _scripts;
    std::map<std::string, Unit> _units;
    std::string _sdkKey;
    bool _initialized = false;
    bool _consent = false;
    int _bannersCreated = 0;
    bool _bannerExists = false;
    engine::Color _bannerBackground;
};

}  // namespace platform
