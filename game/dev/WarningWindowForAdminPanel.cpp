/*
 * Shows a yes-or-no window for an out-of-range slider value and switches the admin panel's pages.
 * SetMessage remembers the asking slider and opens the window; applying hands the decision back to
 * that slider, while discarding forgets it. Windows and pages are hidden through their canvas
 * groups, so their objects stay active.
 */
#include "game/dev/WarningWindowForAdminPanel.h"


#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/dev/AdminPanelControls.h"

namespace game::dev {
namespace {
void ShowGroup(engine::ui::CanvasGroup& group, bool shown) {
    group.alpha = shown ? 1.0f : 0.0f;
    // Follows visibility, so a hidden window or page does not catch touches meant for what lies
    // beneath.
    group.blocksRaycasts = shown;
    group.interactable = shown;
}
}  // namespace

void WarningWindowForAdminPanel::Awake() {
    // Found when made, so a warning raised before the window's first frame still shows.
    _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    if (engine::SceneObject* message = Object().FindChild("Message")) _message = message->GetComponent<engine::ui::Text>();
}

void WarningWindowForAdminPanel::SetMessage(float min, float max, AdminPanelSlider& panelSlider) {
    _panelSlider = &panelSlider;
    if (_message) _message->SetText("The entered value is not in the range " + ShortestDecimal(min) + "-" + ShortestDecimal(max) +
                                    ". /n Apply this value?");
    Show(true);
}

void WarningWindowForAdminPanel::ApplyPress() {
    // The window keeps no number itself; the slider takes the value from its own input.
    if (_panelSlider) _panelSlider->ValidationValueFromInput();
    Show(false);
}

void WarningWindowForAdminPanel::DiscardPress() {
    _panelSlider = nullptr;
    Show(false);
}

bool WarningWindowForAdminPanel::IsShown() const { return _canvasGroup && _canvasGroup->alpha > 0.5f; }

void WarningWindowForAdminPanel::Show(bool shown) {
    if (_canvasGroup) ShowGroup(*_canvasGroup, shown);
}

void CategorySelectionOnAdminPanel::SetActive(const std::string& nameGroup) {
    for (const auto& page : screens) {
        // Names must match exactly. A name that fits no page hides them all, and pages sharing a
        // name appear together.
        if (page) ShowGroup(*page, page->Object().Name() == nameGroup);
    }
}

}  // namespace game::dev
