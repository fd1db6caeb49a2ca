/*
 * Hosts the FPS counter on a UI panel: engine callbacks go to the presenter, which reads the frame
 * time and writes the labels back through the view methods here.
 */
#include "packages/diagnostics/FPSDisplayComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace packages::diagnostics {

// The presenter takes its own copy of the settings, so later changes to the fields have no effect.
// If its constructor throws, the pointer stays empty and Update and OnPointerClick do nothing.
void FPSDisplayComponent::Awake() {
    _fpsCounterPresenter =
        std::make_unique<FPSCounterPresenterImpl>(this, frameRange, deactivationClickAmount, fpsColors);
}

void FPSDisplayComponent::Update() {
    if (_fpsCounterPresenter) _fpsCounterPresenter->Update();
}

void FPSDisplayComponent::OnPointerClick(engine::ui::PointerEventData& /*event*/) {
    if (_fpsCounterPresenter) _fpsCounterPresenter->OnClick();
}

float FPSDisplayComponent::UnscaledDeltaTime() const { return engine::Time::UnscaledDeltaTime(); }

// Switches off the whole scene object, not just the labels.
void FPSDisplayComponent::Deactivate() { Object().SetActive(false); }

void FPSDisplayComponent::Show(const engine::Ref<engine::ui::Text>& label, const std::string& fps, engine::Color color) {
    label->SetText(fps);
    label->color = color;
}

void FPSDisplayComponent::DisplayHighestFPSLabel(const std::string& fps, engine::Color color) {
    Show(highestFPSLabel, fps, color);
}

void FPSDisplayComponent::DisplayAverageFPSLabel(const std::string& fps, engine::Color color) {
    Show(averageFPSLabel, fps, color);
}

void FPSDisplayComponent::DisplayLowestFPSLabel(const std::string& fps, engine::Color color) {
    Show(lowestFPSLabel, fps, color);
}

}  // namespace packages::diagnostics
