#pragma once
// Starts the attribution service and fills the game-analytics custom dimensions 01 (organic or
// not) and 02 (the media source) from its conversion data.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "platform/attribution/AttributionService.h"

namespace packages::analytics {

class AttributionSdkScript final : public engine::Behaviour, public platform::AttributionConversionListener {
public:
    // Media sources the attribution service reports, and the dimension-02 text for each.
    static const std::map<std::string, std::string>& AdNetworks();

    void Start() override;

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

    // The two dimensions for a conversion map.
    static std::string StatusDimension(const std::map<std::string, std::string>& conversion);
    static std::string MediaSourceDimension(const std::map<std::string, std::string>& conversion);
};

}  // namespace packages::analytics
