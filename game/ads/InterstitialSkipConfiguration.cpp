/*
 * Decides for each interstitial request whether to skip it, from a timer and a queue of planned
 * shows and skips. Fixed updates advance the timer, and a decision taken from the queue sets it
 * back to 0. Requests that come too early leave both untouched.
 */
#include "game/ads/InterstitialSkipConfiguration.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "packages/diagnostics/Utils.h"
#include "packages/remote-config/LunavexConfig.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"

namespace game::ads {

// A configuration given beforehand is kept. If creating one fails, the pointer stays null and Skip
// lets every request through.
void InterstitialSkipConfigurationComponent::Start() {
    if (_lunavexConfig) return;
    try {
        _lunavexConfig = packages::remoteconfig::LunavexRemoteConfigFactory::Create();
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Cat("InterstitialSkipConfigurationComponent: no configuration: ", e.what()));
    }
}

void InterstitialSkipConfigurationComponent::FixedUpdate() { _time += engine::Time::FixedDeltaTime(); }

bool InterstitialSkipConfigurationComponent::Skip() {
    if (!_lunavexConfig) return false;
    // Amounts below 0 count as none.
    const int skipAmount = std::max(0, _lunavexConfig->InterstitialAdSkipAmount());
    if (skipAmount == 0) return false;
    // The timer starts at 0, so the first request also has to wait out the interval. With 30
    // seconds configured, a request at 20 is skipped and the timer runs on.
    if (_time < static_cast<float>(_lunavexConfig->InterstitialAdFrequencySeconds())) return true;
    _time = 0;
    // Shows go in before skips: amounts of 1 and 2 give Show, Skip, Skip, then the cycle repeats.
    // Changed amounts take effect only once the queue has run empty.
    if (_queue.empty()) {
        const int showAmount = std::max(0, _lunavexConfig->InterstitialAdShowAmount());
        _queue.insert(_queue.end(), static_cast<std::size_t>(showAmount), InterstitialAction::Show);
        _queue.insert(_queue.end(), static_cast<std::size_t>(skipAmount), InterstitialAction::Skip);
    }
    if (_queue.empty()) return false;
    const InterstitialAction next = _queue.front();
    _queue.pop_front();
    return next == InterstitialAction::Skip;
}

InterstitialSkipConfiguration& InterstitialSkipFactory::Find() {
    engine::SceneObject* object = engine::Find(InterstitialSkipConfigurationComponent::ObjectName);
    auto* component = object ? object->GetComponent<InterstitialSkipConfigurationComponent>() : nullptr;
    if (component == nullptr) {
        packages::diagnostics::Utils::LogAndCrash("InterstitialSkipConfigurationComponent could not be located.");
    }
    return *component;
}

}  // namespace game::ads
