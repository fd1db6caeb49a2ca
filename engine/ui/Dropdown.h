#pragma once
// A drop-down: a caption showing the chosen option; a click opens a list of the options built under
// the list rect, a click on an option chooses it, closes the list and fires onValueChanged on a change.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    Event<int> onValueChanged;
    Ref<Text> captionText;
    // Parent of the option rows while the list is shown; hidden otherwise. Null: a list is made on demand.
    Ref<RectTransform> listRect;
    float itemHeight = 80;
    float itemFontSize = 40;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();

    int Value() const { return _value; }
    // Clamped into the options; fires onValueChanged when it changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // Index of the option whose text equals text, or -1.
    int IndexOf(std::string_view text) const;

    bool IsExpanded() const { return _expanded; }
    void Show();
    void Hide();

    void Start() override;
    void OnPointerClick(PointerEventData& event) override;

private:
    void RefreshCaption();
    RectTransform& EnsureList();
    std::vector<std::string> _options;
    int _value = 0;
    bool _expanded = false;
    bool _ownsList = false;
    Ref<SceneObject> _blocker;  // made on demand under the root canvas, with a blocker behind it
};

}  // namespace engine::ui
