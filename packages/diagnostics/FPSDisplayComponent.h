#pragma once
// The FPS counter's panel: three labels (highest, average, lowest), updated every frame; clicking
// the panel the configured number of times hides it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "packages/diagnostics/FPSColor.h"
#include "packages/diagnostics/FPSCounterPresenterImpl.h"
#include "packages/diagnostics/FPSView.h"

namespace packages::diagnostics {

class FPSDisplayComponent final : public engine::Behaviour, public FPSView, public engine::ui::IPointerClickHandler {
public:
    FPSDisplayComponent() = default;
    // The presenter talks back to the component that made it.
    FPSDisplayComponent(const FPSDisplayComponent&) = delete;

    // Bad settings are logged and leave the panel without a counter.
    void Awake() override;
    void Update() override;
    void OnPointerClick(engine::ui::PointerEventData& event) override;

    float UnscaledDeltaTime() const override;
    void Deactivate() override;
    void DisplayHighestFPSLabel(const std::string& fps, engine::Color color) override;
    void DisplayAverageFPSLabel(const std::string& fps, engine::Color color) override;
    void DisplayLowestFPSLabel(const std::string& fps, engine::Color color) override;

    const FPSCounterPresenterImpl* Presenter() const { return _fpsCounterPresenter.get(); }

    int frameRange = 60;
    int deactivationClickAmount = 3;
    std::vector<FPSColor> fpsColors{{0, 1, 0, 1, 50}, {1, 1, 0, 1, 30}, {1, 0, 0, 1, 0}};
    engine::Ref<engine::ui::Text> highestFPSLabel;
    engine::Ref<engine::ui::Text> averageFPSLabel;
    engine::Ref<engine::ui::Text> lowestFPSLabel;

private:
    static void Show(const engine::Ref<engine::ui::Text>& label, const std::string& fps, engine::Color color);

    std::unique_ptr<FPSCounterPresenterImpl> _fpsCounterPresenter;
};

}  // namespace packages::diagnostics
