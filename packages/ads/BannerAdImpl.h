#pragma once
// The banner's event handlers.
#include "engine/core/Event.h"
#include "packages/ads/AdActions.h"
#include "platform/ads/AdMediation.h"

namespace packages::ads {

class BannerAdImpl {
public:
    explicit BannerAdImpl(platform::AdMediation& mediation) : _mediation(&mediation) {}
    BannerAdImpl(const BannerAdImpl&) = delete;
    BannerAdImpl& operator=(const BannerAdImpl&) = delete;
    ~BannerAdImpl() { Unsubscribe(); }

    // Takes the analytics facade found in the scene; subscribing twice adds nothing.
    void Subscribe();
    void Unsubscribe();

private:
    platform::AdMediation* _mediation;  // a service of the world, which outlives the facade
    Analytics _analyticsManager;
    bool _subscribed = false;
    engine::ListenerId _loaded = 0, _loadFailed = 0, _clicked = 0, _expanded = 0, _collapsed = 0;
};

}  // namespace packages::ads
