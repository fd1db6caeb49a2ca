#pragma once
// Stand-in for the attribution service. After start it delivers the scripted conversion data (or
// failure) to its listener on the main thread; the developer key is kept but never logged.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace platform {

class AttributionConversionListener {
public:
    virtual ~AttributionConversionListener() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

struct AttributionEvent {
    std::string name;
    std::map<std::string, std::string> values;
};

class AttributionService final : public engine::Subsystem {
public:
    static constexpr double ConversionSeconds = 0.5;
    static constexpr const char* DefaultConversionData = R"({"af_status":"organic"})";

    // The service of the current world, added to it when it has none yet.
    static AttributionService& Get();

    void SetIsDebug(bool debug);
    // The listener must be a scene component; it is held weakly.
    void InitSDK(std::string_view devKey, std::string_view appId, engine::Ref<AttributionConversionListener> listener);
    void StartSDK();
    void SendEvent(std::string_view name, const std::map<std::string, std::string>& values);
    // The service's logger.
    static void AFLog(std::string_view label, std::string_view text);
    // Conversion text (a JSON object) as a map; text that is not a JSON object gives an empty map.
    static std::map<std::string, std::string> ConversionDataToDictionary(std::string_view text);

    // Scripting: what the next start delivers.
    void ScriptConversionData(std::string data);
    void ScriptConversionFailure(std::string error);
    // Delivers an app-open attribution (or, with a failure, its error) on the main thread.
    void SimulateAppOpenAttribution(std::string data, bool fails = false);

    bool IsDebug() const { return _debug; }
    bool IsInitialized() const { return _initialized; }
    bool IsStarted() const { return _started; }
    bool HasDevKey() const { return !_devKey.empty(); }
    const std::string& AppId() const { return _appId; }
    const std::vector<AttributionEvent>& Events() const { return _events; }
    void Reset();

private:
    bool _debug = false;
    bool _initialized = false;
    bool _started = false;
    std::string _devKey;
    std::string _appId;
    engine::Ref<AttributionConversionListener> _listener;
    std::string _conversionData = DefaultConversionData;
    std::optional<std::string> _conversionFailure;
    std::vector<AttributionEvent> _events;
    int _generation = 0;
};

}  // namespace platform
