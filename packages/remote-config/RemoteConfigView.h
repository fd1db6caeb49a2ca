#pragma once
// The remote configuration's side of the scene: whether the platform services are ready.
namespace packages::remoteconfig {

class RemoteConfigView {
public:
    virtual ~RemoteConfigView() = default;
    virtual bool Initialized() const = 0;
};

class RemoteConfigPresenter {
public:
    virtual ~RemoteConfigPresenter() = default;
    virtual void Start() = 0;
    virtual void PauseChanged(bool pauseStatus) = 0;
};

}  // namespace packages::remoteconfig
