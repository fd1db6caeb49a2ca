/*
 * Keeps two switches in step with the settings held by the game wrapper and reports changes to
 * analytics. OnEnable copies the stored values into the switches; Start adds the listeners. A
 * press then takes two paths: the switch's turn events write the setting, while the button's click
 * starts a delayed report that reads it back.
 */
#include "packages/screens/settings/SettingsScreen.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/Toggle.h"
#include "packages/screens/settings/StoreRequestRunner.h"

namespace packages::screens {
namespace {
constexpr const char* kSound = "Toggle_Sound";
constexpr const char* kHaptic = "Toggle_Haptic";
}  // namespace

// Without a game wrapper both settings read as on.
bool SettingsScreen::Stored(Setting setting) {
    IBaseGameWrapper* wrapper = BaseWrapper();
    if (wrapper == nullptr) return true;
    return setting == Setting::Sound ? wrapper->GetSoundSettings() : wrapper->GetHapticSettings();
}

void SettingsScreen::OnEnable() {
    BaseScreenController::OnEnable();
    for (const auto& [name, setting] : {std::pair{kSound, Setting::Sound}, std::pair{kHaptic, Setting::Haptic}}) {
        engine::SceneObject* element = FindElement(Object(), name, true);
        auto* toggle = element ? element->GetComponent<Toggle>() : nullptr;
        // A switch still in motion is left to finish, since setting its state here would override
        // the turn. A missing element or Toggle is passed over.
        if (toggle != nullptr && !toggle->Turning()) toggle->SetActiveState(Stored(setting));
    }
}

void SettingsScreen::Start() {
    _analitics = engine::FindObjectOfType<analytics::AnalyticsManager>();
    engine::SceneObject& sound = GetElement(kSound, true);
    engine::SceneObject& haptic = GetElement(kHaptic, true);
    _soundToggle = sound.GetComponent<engine::ui::Button>();
    _hapticToggle = haptic.GetComponent<engine::ui::Button>();
    _GDPRButton = GetElement("Button_GDPR", true).GetComponent<engine::ui::Button>();
    if (auto* button = _soundToggle.Get()) button->onClick.AddListener([this] { StartReport(Setting::Sound); });
    if (auto* button = _hapticToggle.Get()) button->onClick.AddListener([this] { StartReport(Setting::Haptic); });
    auto* soundSwitch = sound.GetComponent<Toggle>();
    auto* hapticSwitch = haptic.GetComponent<Toggle>();
    if (soundSwitch == nullptr) engine::Log::Error("Toggle_Sound dont exist toggle component");
    if (hapticSwitch == nullptr) engine::Log::Error("Toggle_Haptic dont exist toggle component");
    BindToggle(soundSwitch, Setting::Sound);
    BindToggle(hapticSwitch, Setting::Haptic);
    // The baseline for Report: later values are compared with these, so opening the pop-up alone
    // reports nothing.
    _lastSoundSettings = Stored(Setting::Sound);
    _lastHapticSettings = Stored(Setting::Haptic);
}

void SettingsScreen::BindToggle(Toggle* toggle, Setting setting) {
    if (toggle == nullptr) return;
    // Shared by both turn events; it asks for the wrapper at each turn, and without one nothing is
    // written.
    auto apply = [this, setting](bool on) {
        IBaseGameWrapper* wrapper = BaseWrapper();
        if (wrapper == nullptr) return;
        if (setting == Setting::Sound) {
            wrapper->SetSoundSettings(on);
        } else {
            wrapper->SetHapticSettings(on);
        }
    };
    toggle->ThenTurnOff.AddListener([apply] { apply(false); });
    toggle->ThenTurnOn.AddListener([apply] { apply(true); });
}

void SettingsScreen::StartReport(Setting setting) {
    // The pop-up may close inside the half second; the report runs where no hide stops it.
    engine::Behaviour* host = nullptr;
    if (auto* manager = ScenManager()) host = manager->GetComponent<StoreRequestRunner>();
    // Without a runner on the manager, the report runs on this screen. The runner serves just as a
    // host for the routine, so a rating request in progress does not hold the report up.
    if (host == nullptr) host = this;
    host->StartRoutine(Report(setting));
}

engine::Routine SettingsScreen::Report(Setting setting) {
    // Taken before the wait, while the screen exists. The host may outlive the screen, so no
    // member may be touched until the Ref has been tested.
    const engine::Ref<SettingsScreen> self = Self<SettingsScreen>();
    co_await engine::Seconds(ReportDelay);
    if (!self) co_return;
    const bool now = Stored(setting);
    // A reference, so the assignment below updates the member itself.
    bool& last = setting == Setting::Sound ? _lastSoundSettings : _lastHapticSettings;
    // If sound was last on, was switched off and is on again by now, nothing is sent. If several
    // presses leave it off, the first report to read that sends "off" and the others stop here.
    if (now == last) co_return;
    last = now;
    if (auto* analytics = _analitics.Get()) {
        if (setting == Setting::Sound) {
            analytics->SoundChanged(now ? "on" : "off");
        } else {
            analytics->VibrationChanged(now ? "on" : "off");
        }
    }
}

}  // namespace packages::screens
