/*
 * Forwards engine lifecycle events to the measuring service and supplies its frame time and
 * one-frame wait.
 */
#include "packages/diagnostics/FpsDataSourceComponent.h"

#include "engine/core/Time.h"

namespace packages::diagnostics {

// The service reads the frame range from this component while being constructed, so the settings
// must be in place before Awake.
void FpsDataSourceComponent::Awake() { FpsDataSourcePresenter = std::make_shared<FpsDataSourceImpl>(*this); }

void FpsDataSourceComponent::Start() {
    if (FpsDataSourcePresenter) FpsDataSourcePresenter->OnStart();
}

void FpsDataSourceComponent::Update() {
    if (FpsDataSourcePresenter) FpsDataSourcePresenter->Update();
}

void FpsDataSourceComponent::OnApplicationPause(bool paused) {
    if (FpsDataSourcePresenter) FpsDataSourcePresenter->PauseChanged(paused);
}

void FpsDataSourceComponent::OnApplicationFocus(bool focused) {
    if (FpsDataSourcePresenter) FpsDataSourcePresenter->FocusChanged(focused);
}

float FpsDataSourceComponent::UnscaledDeltaTime() const { return engine::Time::UnscaledDeltaTime(); }

// Resumes on the next frame; the presenter may then send a fresh routine to go on waiting.
engine::Routine FpsDataSourceComponent::WaitForFrameRoutine() {
    co_await engine::NextFrame();
    if (FpsDataSourcePresenter) FpsDataSourcePresenter->OnWaitRoutineEnded();
}

}  // namespace packages::diagnostics
