/*
 * Records each SDK call on the world's service and gives answers through work posted to
 * ServiceClock. Init stores the hide callback at once, but _initialized changes only when the
 * posted answer runs, and events logged before that are kept and marked as early.
 */
#include "platform/social/SocialSdk.h"

#include "engine/core/Log.h"
#include "platform/clock/ServiceClock.h"
#include "platform/service-log/ServiceLog.h"

namespace platform {

namespace {
constexpr ServiceLog kLog{"SocialSdk"};
}  // namespace

SocialSdk& SocialSdk::Get() { return engine::World::Require().Service<SocialSdk>(); }

void SocialSdk::Init(InitCompleteCallback onInitComplete, HideCallback onHideUnity) {
    ++_initCalls;
    _onHide = std::move(onHideUnity);
    kLog.Info("Init");
    ServiceClock::Get().Post(InitSeconds, [this, done = std::move(onInitComplete)] {
        // The failure script is read here, when the answer runs, so it can still be set after
        // Init. The completion runs on failure too; callers must check IsInitialized.
        _initialized = !_initFails;
        if (done) done();
    });
}

void SocialSdk::ActivateApp() {
    ++_activateCalls;
    kLog.Info("ActivateApp");
}

void SocialSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                            const AnalyticsParameters& parameters) {
    _appEvents.push_back({std::string(name), valueToSum, parameters, !_initialized});
    kLog.Info("LogAppEvent(", name, ", ", parameters.size(), " parameters)",
                                  _initialized ? "" : " before the SDK was initialised");
}

void SocialSdk::SimulateGameShown(bool isGameShown) {
    ServiceClock::Get().Post(0, [this, isGameShown] {
        if (_onHide) _onHide(isGameShown);
    });
}

}  // namespace platform
