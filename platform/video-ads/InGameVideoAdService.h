#pragma once
// Stand-in for the in-game video advertising service: started once with its configuration record.
#include <string>

#include "engine/core/World.h"

namespace platform {

enum class PrivacyFlag { Unset, Yes, No };

struct InGameVideoAdConfig {
    std::string appKey;  // a setting; never logged
    bool commerceFlowEnabled = false;
    bool gdprConsentAccepted = false;
    PrivacyFlag usPrivacyNoticeGiven = PrivacyFlag::Unset;
    PrivacyFlag usPrivacyOptedOutOfSale = PrivacyFlag::Unset;
    PrivacyFlag usPrivacyCoveredByAgreement = PrivacyFlag::Unset;
};

class InGameVideoAdService final : public engine::Subsystem {
public:
    // The service of the current world, added to it when it has none yet.
    static InGameVideoAdService& Get();

    void Initialize(const InGameVideoAdConfig& config);

    bool IsInitialized() const { return _initialized; }
    int InitializeCalls() const { return _initializeCalls; }
    const InGameVideoAdConfig& Config() const { return _config; }
    void Reset() { *this = InGameVideoAdService(); }

private:
    bool _initialized = false;
    int _initializeCalls = 0;
    InGameVideoAdConfig _config;
};

const char* ToString(PrivacyFlag flag);

}  // namespace platform
