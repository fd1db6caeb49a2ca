/*
 * Separates the settings component from the start of the service: the component calls Init through
 * an interface, and the implementation builds a short-lived ProductAnalyticsInit that carries out
 * the start.
 */
#pragma once
// Starts the product-analytics service with the key and switch of AnalyticsInitialize.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "packages/availability/HapticEligibility.h"

namespace packages::analytics {

// A forward declaration is enough for the Ref below, and AnalyticsInitialize.h includes this
// header, so including it back would make a circle.
class AnalyticsInitialize;

class AnalyticsInitializePresenter {
public:
    virtual ~AnalyticsInitializePresenter() = default;
    virtual void Init(const std::string& key, bool disabled) = 0;
};

class InitializaerPresenterImpl final : public AnalyticsInitializePresenter {
public:
    InitializaerPresenterImpl(engine::Ref<AnalyticsInitialize> analyticsInitializeView,
                              std::shared_ptr<const availability::HapticEligibility> hapticEligibility)
        : _analyticsInitializeView(std::move(analyticsInitializeView)), _hapticEligibility(std::move(hapticEligibility)) {}

    // Returns without starting anything when the eligibility is null.
    void Init(const std::string& key, bool disabled) override;

private:
    engine::Ref<AnalyticsInitialize> _analyticsInitializeView;
    // May be null; shared ownership keeps it alive for as long as the presenter exists.
    std::shared_ptr<const availability::HapticEligibility> _hapticEligibility;
};

// One start of the product-analytics service.
class ProductAnalyticsInit {
public:
    // Takes the key by value and moves it in, so the run does not depend on the caller's string.
    ProductAnalyticsInit(std::string productAnalyticsKey, bool productAnalyticsDisabled)
        : _productAnalyticsKey(std::move(productAnalyticsKey)), _productAnalyticsDisabled(productAnalyticsDisabled) {}

    // Logging of the service is on exactly in development builds.
    void Run(const availability::HapticEligibility& hapticEligibility, bool developmentBuild) const;

private:
    std::string _productAnalyticsKey;
    // Run tests this first, before it even fetches the service.
    bool _productAnalyticsDisabled;
};

}  // namespace packages::analytics
