#include "platform/social/SocialSdk.h"

#include "engine/core/Log.h"
#include "platform/clock/ServiceClock.h"

namespace platform {

SocialSdk& SocialSdk::Shared() {
    static SocialSdk instance;
    return instance;
}

void SocialSdk::Init(InitCompleteCallback onInitComplete, HideCallback onHideUnity) {
    ++_initCalls;
    _onHide = std::move(onHideUnity);
    engine::Log::Info("[SocialSdk] Init");
    const int generation = _generation;
    ServiceClock::Get().Post(InitSeconds, [this, generation, done = std::move(onInitComplete)] {
        if (generation != _generation) return;
        _initialized = !_initFails;
        if (done) done();
    });
}

void SocialSdk::ActivateApp() {
    ++_activateCalls;
    engine::Log::Info("[SocialSdk] ActivateApp");
}

void SocialSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                            const AnalyticsParameters& parameters) {
    _appEvents.push_back({std::string(name), valueToSum, parameters, !_initialized});
    engine::Log::Info(engine::Cat("[SocialSdk] LogAppEvent(", name, ", ", parameters.size(), " parameters)",
                                  _initialized ? "" : " before the SDK was initialised"));
}

void SocialSdk::SimulateGameShown(bool isGameShown) {
    const int generation = _generation;
    ServiceClock::Get().Post(0, [this, generation, isGameShown] {
        if (generation == _generation && _onHide) _onHide(isGameShown);
    });
}

void SocialSdk::Reset() {
    const int generation = _generation + 1;
    *this = SocialSdk();
    _generation = generation;
}

}  // namespace platform
