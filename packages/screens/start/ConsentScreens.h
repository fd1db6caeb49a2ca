#pragma once
// The consent (data-protection) screen and the two small components that choose between it and the
// loading screen by the stored consent.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "packages/screens/BaseScreenController.h"

namespace packages::analytics {
class AnalyticsManager;
}
namespace engine::ui {
class Button;
}

namespace packages::screens {

class GDPRScreen final : public BaseScreenController {
public:
    static constexpr const char* PlayButtonName = "Button_Play";
    // A consent screen that only records the first launch stays out of view and reports nothing.
    bool _onlyFirstLounch = false;
    // Raised when Play is pressed; the scene binds closing the canvas and going on.
    engine::Event<> _playButtonEvent;

    void Start() override;

private:
    engine::Ref<engine::ui::Button> _playButton;
    engine::Ref<analytics::AnalyticsManager> _analitics;
};

class StartLoadingScreen final : public BaseScreenController {
public:
    void Start() override;
};

class FirstLaunchGDPR final : public BaseScreenController {
public:
    engine::Ref<engine::SceneObject> _GDPRScreen;
    engine::Ref<engine::SceneObject> _loadingPreset;
    void Start() override;
};

// Marks the consent screen's button; carries no behaviour.
class GdprButton final : public engine::Behaviour {};

// A click on any link of its rich text opens the privacy page in the browser.
class RichTextLinkHandler final : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    std::string privacyUrl;
    void Start() override;
    void OnPointerClick(engine::ui::PointerEventData& event) override;

private:
    engine::Ref<analytics::AnalyticsManager> _analyticsManager;
};

}  // namespace packages::screens
