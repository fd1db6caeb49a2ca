/*
 * Creates the presenter on Awake and forwards start and pause events to it through routines that
 * first wait for the platform services. Each event starts its own routine.
 */
#include "packages/remote-config/RemoteConfigComponent.h"

#include "packages/availability/ServicesAvailabilityFactory.h"

namespace packages::remoteconfig {

void RemoteConfigComponent::Awake() {
    Presenter = std::make_shared<RemoteConfigPresenterImpl>(Self<RemoteConfigComponent>(), platform::RemoteConfig::DefaultInstance());
    _servicesAvailability = availability::ServicesAvailabilityFactory::Find();
}

void RemoteConfigComponent::Start() { StartRoutine(StartWhenReady()); }

// The routine keeps the state of its own event, so a pause and a resume that both arrive before
// readiness are each delivered later.
void RemoteConfigComponent::OnApplicationPause(bool paused) { StartRoutine(PauseChangedWhenReady(paused)); }

bool RemoteConfigComponent::Initialized() const {
    const auto* availability = _servicesAvailability.Get();
    // A missing availability object counts as not ready, so the routines keep waiting.
    return availability != nullptr && availability->ServicesInitialized();
}

engine::Routine RemoteConfigComponent::StartWhenReady() {
    while (!Initialized()) co_await engine::NextFixedStep();
    Presenter->Start();
}

engine::Routine RemoteConfigComponent::PauseChangedWhenReady(bool paused) {
    while (!Initialized()) co_await engine::NextFixedStep();
    Presenter->PauseChanged(paused);
}

}  // namespace packages::remoteconfig
