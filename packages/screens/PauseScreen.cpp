/*
 * Pauses the game while the screen is enabled and lets the player restart the level or go on.
 * Enabling finds the pause object, the analytics and the four buttons, wires the clicks and then
 * switches the pause on; disabling removes the wiring and switches it off. The buttons of both
 * panels end in Restart or Continue, and the _restarting flag makes the first restart win over
 * later clicks on either.
 */
#include "packages/screens/PauseScreen.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/PauseMode.h"

namespace packages::screens {

engine::ui::Button* PauseScreen::ButtonNamed(const char* name) {
    return GetElement(name, true).GetComponent<engine::ui::Button>();
}

void PauseScreen::OnEnable() {
    BaseScreenController::OnEnable();
    _restarting = false;
    _analitics = engine::FindObjectOfType<analytics::AnalyticsManager>(true);
    const auto* pauseMode = engine::FindObjectOfType<PauseMode>();
    // PauseMode fills this pointer in its own OnEnable, so one that has not been enabled yet gives
    // null here and counts as missing.
    _IPouseMode = pauseMode ? pauseMode->GetIPauseMode() : nullptr;
    RestartButton = ButtonNamed("Button_Restart");
    ContinueButton = ButtonNamed("Button_Continue");
    YesButton = ButtonNamed("Button_Continue_Yes");
    NoButton = ButtonNamed("Button_Continue_No");
    for (const auto* button : {&RestartButton, &YesButton}) {
        if (auto* b = button->Get()) {
            // Restart switches the buttons off, so a screen shown again has to switch them back
            // on.
            b->interactable = true;
            b->onClick.AddListener([this] { Restart(); });
        }
    }
    for (const auto* button : {&ContinueButton, &NoButton}) {
        if (auto* b = button->Get()) {
            b->interactable = true;
            b->onClick.AddListener([this] { Continue(); });
        }
    }
    if (auto* mode = _IPouseMode.Get()) {
        mode->SetPauseOn();
    } else {
        engine::Log::Warning("PauseScreen: no PauseMode in the scene; the game goes on under the pause screen");
    }
}

void PauseScreen::OnDisable() {
    for (const auto* button : {&RestartButton, &ContinueButton, &YesButton, &NoButton}) {
        if (auto* b = button->Get()) b->onClick.RemoveAllListeners();
    }
    // Continue does not lift the pause itself; it ends here, however the screen came to be
    // disabled.
    if (auto* mode = _IPouseMode.Get()) mode->SetPauseOff();
}

// Without a game wrapper the analytics calls report level 1.
int PauseScreen::Level() {
    IBaseGameWrapper* wrapper = BaseWrapper();
    return wrapper ? wrapper->GetСurrentLevel() : 1;
}

void PauseScreen::SetPausePreset() {
    // Looked up afresh instead of read from _analitics, so the report does not depend on OnEnable
    // having run.
    if (auto* analytics = engine::FindObjectOfType<analytics::AnalyticsManager>(true)) analytics->LevelPaused(Level());
    GetElement(PausePresetName).SetActive(true);
    GetElement(RestartPresetName).SetActive(false);
}

void PauseScreen::SetRestartPreset() {
    GetElement(PausePresetName).SetActive(false);
    GetElement(RestartPresetName).SetActive(true);
}

void PauseScreen::Restart() {
    if (_restarting) return;
    // Set before anything else, so a second click or a Continue that arrives before the reload
    // finds the restart already taken.
    _restarting = true;
    if (auto* analytics = _analitics.Get()) analytics->LevelRestarted(Level());
    for (const auto* button : {&RestartButton, &ContinueButton, &YesButton, &NoButton}) {
        if (auto* b = button->Get()) b->interactable = false;
    }
    if (auto* loader = LevelLoader()) {
        loader->ReloadScene(RestartPlacement);
    } else {
        engine::Log::Error("PauseScreen: no level loader to restart the level");
    }
}

void PauseScreen::Continue() {
    // A restart under way keeps the screen up until the level is loaded again.
    if (_restarting) return;
    if (auto* manager = engine::FindObjectOfType<LunaVexScreensManager>(true)) manager->HidePauseScreen();
}

}  // namespace packages::screens
