#pragma once
// Stand-in for the social network SDK: initialisation (answered on the main thread a moment after
// the call), app activation and app events. Tests script a failing start and the hide callback.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics-values/AnalyticsValue.h"
#include "engine/core/World.h"

namespace platform {

struct SocialAppEvent {
    std::string name;
    std::optional<float> valueToSum;
    AnalyticsParameters parameters;
    bool sentBeforeInit = false;
};

class SocialSdk final : public engine::Subsystem {
public:
    using InitCompleteCallback = std::function<void()>;
    using HideCallback = std::function<void(bool isGameShown)>;
    static constexpr double InitSeconds = 0.1;

    // The service of the current world, added to it when it has none yet.
    static SocialSdk& Get();

    bool IsInitialized() const { return _initialized; }
    void Init(InitCompleteCallback onInitComplete, HideCallback onHideUnity);
    void ActivateApp();
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const AnalyticsParameters& parameters);

    // Scripting.
    void ScriptInitFails(bool fails) { _initFails = fails; }
    // The SDK covers or uncovers the game (its login or share view); answered on the main thread.
    void SimulateGameShown(bool isGameShown);

    int InitCalls() const { return _initCalls; }
    int ActivateCalls() const { return _activateCalls; }
    const std::vector<SocialAppEvent>& AppEvents() const { return _appEvents; }

private:
    bool _initialized = false;
    bool _initFails = false;
    int _initCalls = 0;
    int _activateCalls = 0;
    HideCallback _onHide;
    std::vector<SocialAppEvent> _appEvents;
};

}  // namespace platform
