/*
 * Holds the final screen's press button and no-thanks button. Awake finds the screen and the label
 * texts, then creates a presenter that calls back into this object to clone the chosen templates.
 * The press button's two subscriptions last only while the holder is enabled: OnDisable drops them
 * and OnEnable puts them back. Presses are passed to the screen as a multiplier request or as
 * "next".
 */
#include "game/ui/GetXButtonInitializationMono.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/FinalScreenCustom.h"
#include "game/ui/GetXButtonInitializationImpl.h"
#include "game/ui/GetXButtonLocalization.h"
#include "packages/diagnostics/Utils.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"

namespace game::ui {
namespace {
using packages::diagnostics::Utils;
}  // namespace

void GetXButtonInitializationMono::Awake() {
    if (const engine::SceneObject* parent = Object().Parent()) _finalScreen = parent->GetComponent<FinalScreenCustom>();
    _getXButtonLocalization = Object().GetComponentInChildren<GetXButtonLocalization>(true);
    auto presenter = std::make_shared<GetXButtonInitializationImpl>(*this, packages::remoteconfig::LunavexRemoteConfigFactory::Create());
    _presenter = presenter;
    // Calls back into this object at once to build the buttons, so the localization has to be
    // found before this point.
    presenter->ChangeCurrentButton();
}

FinalScreenCustom* GetXButtonInitializationMono::FinalScreen() const { return _finalScreen.Get(); }

engine::SceneObject& GetXButtonInitializationMono::Create(const engine::Ref<engine::SceneObject>& source, const char* name) {
    const engine::SceneObject* original = source.Get();
    if (original == nullptr) Utils::LogAndCrash(std::string("The template of ") + name + " is missing");
    // The clone becomes a child of the holder, which is how HideButtons reaches it.
    engine::SceneObject& button = engine::Instantiate(*original, &Object());
    button.SetName(name);
    return button;
}

const engine::ui::Text& GetXButtonInitializationMono::ButtonText(int index) const {
    const GetXButtonLocalization* localization = _getXButtonLocalization.Get();
    const engine::ui::Text* text = nullptr;
    if (localization != nullptr && index < static_cast<int>(localization->localizationGetXButtons.size())) {
        // The lists are filled in the scene, so an entry can exist and still be empty; the test
        // below catches both a short list and an empty entry.
        text = localization->localizationGetXButtons[static_cast<std::size_t>(index)].Get();
    }
    if (text == nullptr) Utils::LogAndCrash("Localization of the button with the number " + std::to_string(index) + " not found");
    return *text;
}

void GetXButtonInitializationMono::NoThanksButtonInitialization(int number, bool active) {
    engine::SceneObject& button = Create(buttonNoThanksOptions.at(static_cast<std::size_t>(number)), NoThanksName);
    _currentNoThanksButton = &button;
    _noThanksButton = button.GetInterface<INoThanksButton>();
    if (auto* press = button.GetComponent<engine::ui::Button>()) {
        press->onClick.AddListener([this] {
            // Declining goes straight to the payout with the reward as it stands. The screen is
            // looked up at the press, so a missing one makes the press do nothing.
            if (auto* screen = _finalScreen.Get()) screen->NextLevelClicked();
        });
    }
    const GetXButtonLocalization* localization = _getXButtonLocalization.Get();
    const engine::ui::Text* label = localization ? localization->localizationNoThanks.Get() : nullptr;
    if (label == nullptr || label->GetText().empty()) Utils::LogAndCrash("Localization for \"no thanks\" button is empty");
    if (auto* noThanks = _noThanksButton.Get()) noThanks->SetText(*label);
    // Comes last, so a hidden button has its label and press handler as well.
    button.SetActive(active);
}

void GetXButtonInitializationMono::MultiplierButtonInitialization(int number) {
    BuildPressButton(number, MultiplierLabel, MultiplierName, false);
}

void GetXButtonInitializationMono::NextButtonInitialization(int number) { BuildPressButton(number, NextLabel, NextName, true); }

// Builds both kinds of press button from the same template list; `label` picks the text and `next`
// what the press does. The text is given after wiring, and for a countdown button SetText also
// starts the count.
void GetXButtonInitializationMono::BuildPressButton(int number, int label, const char* name, bool next) {
    engine::SceneObject& button = Create(buttonGetXOptions.at(static_cast<std::size_t>(number)), name);
    _currentGetXButton = &button;
    _getXButton = button.GetInterface<IGetXButton>();
    _pressButton = button.GetComponent<engine::ui::Button>();
    _pressStartsNext = next;
    WirePressButton();
    const engine::ui::Text& text = ButtonText(label);
    if (auto* getX = _getXButton.Get()) getX->SetText(text);
}

void GetXButtonInitializationMono::WirePressButton() {
    engine::ui::Button* button = _pressButton.Get();
    // Both BuildPressButton and OnEnable call this. The flag keeps the handlers from being
    // subscribed twice, and an OnEnable that comes before any button exists returns here.
    if (button == nullptr || _pressWired) return;
    _pressWired = true;
    // Both buttons go at the press, before the screen acts on it.
    _hideOnPress = button->onClick.Subscribe([this] { HideButtons(); });
    // The subscriptions are kept in members so that OnDisable can remove just these two and leave
    // other listeners on the button, such as the countdown's stop.
    _actOnPress = button->onClick.Subscribe([this] {
        FinalScreenCustom* screen = _finalScreen.Get();
        if (screen == nullptr) return;
        // Read at the press, so a single handler serves both kinds of button.
        if (_pressStartsNext) {
            screen->NextLevelClicked();
        } else {
            screen->GetXClicked();
        }
    });
}

// Hides the children and leaves the holder active, since disabling the holder would run OnDisable
// and drop the subscriptions in the middle of the press. The hidden button still exists, so its
// multiplier can be read when the ad ends.
void GetXButtonInitializationMono::HideButtons() {
    for (int i = 0; i < Object().ChildCount(); ++i) Object().Child(i).SetActive(false);
}

void GetXButtonInitializationMono::OnEnable() {
    // Shown again after being hidden: the press works again.
    WirePressButton();
}

void GetXButtonInitializationMono::OnDisable() {
    _hideOnPress.Reset();
    _actOnPress.Reset();
    // Must be cleared along with the subscriptions, or the next OnEnable would take the button for
    // wired and its presses would do nothing.
    _pressWired = false;
}

}  // namespace game::ui
