#pragma once
// The holder of the final screen's reward buttons. When it wakes it builds, from templates, the
// multiplier button of the configured kind and the no-thanks button, labels them, and wires them to
// its final screen: the multiplier press hides both buttons and asks for the rewarded ad, no-thanks
// and "next" start the next sequence. The button in use is what a completed ad multiplies by.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/GetXButtonInitialization.h"
#include "game/ui/IGetXButton.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game::ui {

class GetXButtonLocalization;

class GetXButtonInitializationMono final : public engine::Behaviour, public GetXButtonInitialization {
public:
    static constexpr const char* ObjectName = "GetXButtonInitialization";
    static constexpr const char* NoThanksName = "Button_NoThanks";
    static constexpr const char* MultiplierName = "Button_GetX";
    static constexpr const char* NextName = "Button_GetXNext";
    static constexpr int MultiplierLabel = 0;
    static constexpr int NextLabel = 1;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<engine::Ref<engine::SceneObject>>& ButtonGetXOptions() const override { return buttonGetXOptions; }
    const std::vector<engine::Ref<engine::SceneObject>>& ButtonNoThanksOptions() const override { return buttonNoThanksOptions; }
    IGetXButton* GetXButton() const override { return _getXButton.Get(); }
    INoThanksButton* NoThanksButton() const override { return _noThanksButton.Get(); }
    FinalScreenCustom* FinalScreen() const override;
    void MultiplierButtonInitialization(int number) override;
    void NoThanksButtonInitialization(int number, bool active) override;
    void NextButtonInitialization(int number) override;

    // The multiplier button in use; what the final screen multiplies the reward by.
    IGetXButton* CurrentButton() const { return GetXButton(); }
    engine::SceneObject* CurrentGetXButton() const { return _currentGetXButton.Get(); }
    engine::SceneObject* CurrentNoThanksButton() const { return _currentNoThanksButton.Get(); }

    // Set by the scene, indexed by the kind's number.
    std::vector<engine::Ref<engine::SceneObject>> buttonGetXOptions;
    std::vector<engine::Ref<engine::SceneObject>> buttonNoThanksOptions;

private:
    engine::SceneObject& Create(const engine::Ref<engine::SceneObject>& source, const char* name);
    const engine::ui::Text& ButtonText(int index) const;
    void BuildPressButton(int number, int label, const char* name, bool next);
    void WirePressButton();
    void HideButtons();

    std::shared_ptr<GetXButtonInitializationPresenter> _presenter;
    engine::Ref<engine::SceneObject> _currentGetXButton;
    engine::Ref<engine::SceneObject> _currentNoThanksButton;
    engine::Ref<FinalScreenCustom> _finalScreen;
    engine::Ref<IGetXButton> _getXButton;
    engine::Ref<INoThanksButton> _noThanksButton;
    engine::Ref<GetXButtonLocalization> _getXButtonLocalization;
    engine::Ref<engine::ui::Button> _pressButton;
    engine::Subscription _hideOnPress;
    engine::Subscription _actOnPress;
    bool _pressStartsNext = false;
    bool _pressWired = false;
};

}  // namespace game::ui
