#pragma once
// Asks before a number outside its slider's range is applied; holds the slider that asked.
#include "engine/core/Component.h"
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace game::dev {

class AdminPanelSlider;

class WarningWindowForAdminPanel final : public engine::Behaviour {
public:
    void Awake() override;
    void SetMessage(float min, float max, AdminPanelSlider& panelSlider);
    void ApplyPress();
    void DiscardPress();
    bool IsShown() const;

private:
    void Show(bool shown);
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::Text> _message;
    engine::Ref<AdminPanelSlider> _panelSlider;
};

// The admin panel's pages: the one named like the pressed page button is shown, the others hidden.
class CategorySelectionOnAdminPanel final : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ui::CanvasGroup>> screens;
    void SetActive(const std::string& nameGroup);
};

}  // namespace game::dev
