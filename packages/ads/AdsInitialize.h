#pragma once
// Starts the ad mediation service with its SDK key (a setting).
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace packages::ads {

class IAdsInitializePresenter {
public:
    virtual ~IAdsInitializePresenter() = default;
    virtual void AdsInit(const std::string& key) = 0;
};

class IAdsInitializeView {
public:
    virtual ~IAdsInitializeView() = default;
    virtual void StartAdsInit() = 0;
};

class AdsInitializePresenterImpl final : public IAdsInitializePresenter {
public:
    // The key argument is not used: the SDK key comes from the settings.
    void AdsInit(const std::string& key) override;
};

class AdsInitialize final : public engine::Behaviour, public IAdsInitializeView {
public:

    void Awake() override { _adsInitializePresenter = std::make_shared<AdsInitializePresenterImpl>(); }
    void Start() override { StartAdsInit(); }
    void StartAdsInit() override;

private:
    std::shared_ptr<IAdsInitializePresenter> _adsInitializePresenter;
};

}  // namespace packages::ads
