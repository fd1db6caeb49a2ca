#pragma once
// The interstitial pacing schedule on "InterstitialSkipController": a cycle of shows and skips with a
// minimum time between its decisions. The object is kept across scene loads, so the cycle and its
// timer span levels.
#include <deque>
#include <memory>

#include "engine/core/Component.h"

namespace packages::remoteconfig {
class LunavexConfig;
}

namespace game::ads {

enum class InterstitialAction { Skip = 0, Show = 1 };

class InterstitialSkipConfiguration {
public:
    virtual ~InterstitialSkipConfiguration() = default;
    // True: skip this request.
    virtual bool Skip() = 0;
};

class InterstitialSkipConfigurationComponent final : public engine::Behaviour, public InterstitialSkipConfiguration {
public:
    static constexpr const char* ObjectName = "InterstitialSkipController";

    void Start() override;
    void FixedUpdate() override;
    bool Skip() override;

    // The configuration read at every decision (tests give their own before start).
    void UseConfig(std::shared_ptr<const packages::remoteconfig::LunavexConfig> config) { _lunavexConfig = std::move(config); }
    float SecondsSinceDecision() const { return _time; }
    std::size_t QueuedCount() const { return _queue.size(); }

private:
    std::deque<InterstitialAction> _queue;
    std::shared_ptr<const packages::remoteconfig::LunavexConfig> _lunavexConfig;
    float _time = 0;
};

class InterstitialSkipFactory {
public:
    // The schedule on "InterstitialSkipController"; without it the scene is unusable (fatal).
    static InterstitialSkipConfiguration& Find();
};

}  // namespace game::ads
