#pragma once
// The banner's event handlers.
#include <vector>

#include "engine/core/Event.h"
#include "packages/ads/AdActions.h"
#include "platform/ads/AdMediation.h"

namespace packages::ads {

class BannerAdImpl {
public:
    explicit BannerAdImpl(platform::AdMediation& mediation) : _mediation(&mediation) {}
    BannerAdImpl(const BannerAdImpl&) = delete;
    BannerAdImpl& operator=(const BannerAdImpl&) = delete;

    // Takes the analytics facade found in the scene; subscribing twice adds nothing.
    void Subscribe();
    void Unsubscribe();

private:
    platform::AdMediation* _mediation;  // a service of the world, which outlives the facade
    Analytics _analyticsManager;
    std::vector<engine::Subscription> _subscriptions;  // last, so they go before what the listeners use
};

}  // namespace packages::ads
