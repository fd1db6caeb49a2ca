#pragma once
// Owns the live configuration and drives the service: once the platform services are ready
// (asked once per physics step) it registers the defaults and fetches; every pause or resume
// waits the same way and then tells the presenter, which fetches again on resume.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "packages/availability/ServicesAvailability.h"
#include "packages/remote-config/RemoteConfigPresenterImpl.h"
#include "packages/remote-config/RemoteConfigView.h"

namespace packages::remoteconfig {

class RemoteConfigComponent final : public engine::Behaviour, public RemoteConfigView {
public:
    RemoteConfigComponent() = default;
    // A copy would share the original's presenter and its view.
    RemoteConfigComponent(const RemoteConfigComponent&) = delete;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    bool Initialized() const override;

    std::shared_ptr<RemoteConfigPresenterImpl> Presenter;

private:
    engine::Routine StartWhenReady();
    engine::Routine PauseChangedWhenReady(bool paused);

    engine::Ref<availability::ServicesAvailability> _servicesAvailability;
};

}  // namespace packages::remoteconfig
