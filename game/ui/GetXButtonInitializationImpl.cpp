/*
 * Turns the configured kind into template numbers and has the view build one no-thanks button and
 * one press button. ChangeCurrentButton checks both numbers against the view's lists before
 * building either, and the view then calls the screen's press handlers itself.
 */
#include "game/ui/GetXButtonInitializationImpl.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/diagnostics/Utils.h"

namespace game::ui {

// The numbers index the view's ButtonGetXOptions, so the order of the scene's list must match this
// map: "countdown" takes the third entry.
GetXButtonInitializationImpl::GetXButtonInitializationImpl(GetXButtonInitialization& view,
                                                           std::shared_ptr<packages::remoteconfig::LunavexConfig> config)
    : _view(view),
      _lunavexConfig(std::move(config)),
      _buttonType{{"default", 0},       {"reward_based", 1}, {"countdown", 2}, {"reward_based_countdown", 3},
                  {"two_buttons", TwoButtonsKind}, {"next", NextKind}} {}

int GetXButtonInitializationImpl::KindNumber(const std::string& kind) const {
    const auto it = _buttonType.find(kind);
    return it == _buttonType.end() ? -1 : it->second;
}

// Only the upper end is tested. Negative numbers don't get here, since an unknown kind has already
// become DefaultKind.
void GetXButtonInitializationImpl::CheckOption(int number, int count) const {
    if (number >= count) packages::diagnostics::Utils::LogAndCrash("Button with number " + std::to_string(number) + " does not exist");
}

void GetXButtonInitializationImpl::ChangeCurrentButton() {
    // A missing config gives an empty kind, which isn't in the map and so is reported like any
    // unknown one.
    const std::string kind = _lunavexConfig ? _lunavexConfig->GetXButtonType() : std::string();
    int number = KindNumber(kind);
    if (number < 0) {
        number = DefaultKind;
        const engine::SceneObject* object = engine::Find(AnalyticsObjectName);
        auto* analytics = object ? object->GetComponent<packages::analytics::AnalyticsManager>() : nullptr;
        if (analytics != nullptr) {
            analytics->CustomEvent(UnknownKindEvent, {kind});
        } else {
            engine::Log::Error(std::string("No analytics to report the multiplier button kind \"") + kind + "\"");
        }
    }
    // "two_buttons" takes the second no-thanks option, so it needs at least five multiplier
    // templates and two no-thanks templates.
    if (number == TwoButtonsKind) _numberButton = 1;
    CheckOption(number, static_cast<int>(_view.ButtonGetXOptions().size()));
    CheckOption(_numberButton, static_cast<int>(_view.ButtonNoThanksOptions().size()));
    // The "next" kind still gets its no-thanks button, but hidden, since both would do the same
    // thing.
    _view.NoThanksButtonInitialization(_numberButton, number != NextKind);
    if (number == NextKind) {
        _view.NextButtonInitialization(number);
    } else {
        _view.MultiplierButtonInitialization(number);
    }
}

}  // namespace game::ui
