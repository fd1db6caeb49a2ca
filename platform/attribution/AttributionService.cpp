/*
 * Simulates an attribution service: it stores the events it is sent and answers its listener later
 * through the service clock. InitSDK has to come before StartSDK, which schedules the conversion
 * answer. Tests script that answer as data or as a failure and can simulate an app-open link.
 * Every scheduled answer carries the generation it was made in, so Reset silences those still
 * waiting.
 */
#include "platform/attribution/AttributionService.h"

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "platform/clock/ServiceClock.h"
#include "platform/service-log/ServiceLog.h"

namespace platform {

namespace {
constexpr ServiceLog kLog{"Attribution"};
}  // namespace

AttributionService& AttributionService::Get() { return engine::World::Require().Service<AttributionService>(); }

void AttributionService::SetIsDebug(bool debug) {
    _debug = debug;
    kLog.Info("SetIsDebug(", debug ? "true" : "false", ")");
}

void AttributionService::InitSDK(std::string_view devKey, std::string_view appId,
                                 engine::Ref<AttributionConversionListener> listener) {
    _devKey = std::string(devKey);
    _appId = std::string(appId);
    _listener = std::move(listener);
    _initialized = true;
    // Only the absence of a key is logged, never the key itself.
    kLog.Info(devKey.empty() ? "InitSDK without a developer key" : "InitSDK");
}

void AttributionService::StartSDK() {
    kLog.Info("StartSDK");
    if (!_initialized) {
        kLog.Error("StartSDK before InitSDK; nothing is attributed");
        // No answer is scheduled, so the listener hears neither success nor failure.
        return;
    }
    _started = true;
    const int generation = _generation;
    ServiceClock::Get().Post(ConversionSeconds, [this, generation] {
        if (generation != _generation) return;
        // Listener and scripted result are both read when the answer is due, so changes made
        // during the wait still count. If the listener is gone, the answer is dropped.
        AttributionConversionListener* listener = _listener.Get();
        if (!listener) return;
        // A scripted failure wins over any data that is set.
        if (_conversionFailure) listener->onConversionDataFail(*_conversionFailure);
        else listener->onConversionDataSuccess(_conversionData);
    });
}

void AttributionService::SendEvent(std::string_view name, const std::map<std::string, std::string>& values) {
    _events.push_back({std::string(name), values});
    kLog.Info("SendEvent(", name, ", ", values.size(), " values)");
}

void AttributionService::AFLog(std::string_view label, std::string_view text) {
    kLog.Info(label, ": ", text);
}

std::map<std::string, std::string> AttributionService::ConversionDataToDictionary(std::string_view text) {
    std::map<std::string, std::string> out;
    const auto json = engine::ParseJson(text);
    // Malformed text, or JSON that isn't an object, gives an empty map rather than an error.
    if (!json || !json->is_object()) return out;
    for (const auto& [key, value] : json->items()) {
        // Strings are taken without quotes and other values as JSON text: {"a":"x","n":3} gives a
        // = x and n = 3.
        out.emplace(key, value.is_string() ? value.get<std::string>() : engine::DumpJson(value));
    }
    return out;
}

void AttributionService::ScriptConversionData(std::string data) {
    _conversionData = std::move(data);
    // Clears an earlier failure, which would otherwise still take precedence.
    _conversionFailure.reset();
}

void AttributionService::ScriptConversionFailure(std::string error) { _conversionFailure = std::move(error); }

void AttributionService::SimulateAppOpenAttribution(std::string data, bool fails) {
    const int generation = _generation;
    ServiceClock::Get().Post(0, [this, generation, data = std::move(data), fails] {
        if (generation != _generation) return;
        AttributionConversionListener* listener = _listener.Get();
        if (!listener) return;
        if (fails) listener->onAppOpenAttributionFailure(data);
        else listener->onAppOpenAttribution(data);
    });
}

void AttributionService::Reset() {
    // Saved first, because the assignment below overwrites every field, including the counter. An
    // answer posted in generation 0 then finds 1 and returns.
    const int generation = _generation + 1;
    *this = AttributionService();
    _generation = generation;
}

}  // namespace platform
