#pragma once
// The final screen's button holder as its presenter sees it (view), and the presenter that picks the
// configured button kind.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game::ui {

class FinalScreenCustom;
class IGetXButton;
class INoThanksButton;

class GetXButtonInitialization {
public:
    virtual ~GetXButtonInitialization() = default;
    virtual const std::vector<engine::Ref<engine::SceneObject>>& ButtonGetXOptions() const = 0;
    virtual const std::vector<engine::Ref<engine::SceneObject>>& ButtonNoThanksOptions() const = 0;
    virtual IGetXButton* GetXButton() const = 0;
    virtual INoThanksButton* NoThanksButton() const = 0;
    virtual FinalScreenCustom* FinalScreen() const = 0;
    // Builds the multiplier button from template `number`.
    virtual void MultiplierButtonInitialization(int number) = 0;
    // Builds no-thanks option `number`, shown or hidden.
    virtual void NoThanksButtonInitialization(int number, bool active) = 0;
    // Builds the "next" button from template `number`.
    virtual void NextButtonInitialization(int number) = 0;
};

class GetXButtonInitializationPresenter {
public:
    virtual ~GetXButtonInitializationPresenter() = default;
    virtual void ChangeCurrentButton() = 0;
};

}  // namespace game::ui
