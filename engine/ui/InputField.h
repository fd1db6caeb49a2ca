#pragma once
// A one-line text or number entry. A click selects it; typed text goes in while selected (filtered by
// the content type); losing the selection or submitting ends the edit and fires onEndEdit.
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::ui {

enum class InputContentType { Standard, IntegerNumber, DecimalNumber };

class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler, public ITextInputHandler {
public:
    InputContentType contentType = InputContentType::Standard;
    int characterLimit = 0;  // 0: none
    Ref<Text> textComponent;
    Ref<Text> placeholder;  // shown while the text is empty
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return _text; }
    // Sets the text as code does: fires onValueChanged when it changes, never onEndEdit.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool IsFocused() const { return _focused; }
    // Selects the field so typing goes to it.
    void ActivateInputField();
    void DeactivateInputField();

    void Start() override;
    void OnPointerClick(PointerEventData& event) override;
    void OnDeselect(PointerEventData& event) override;
    void OnTextInput(std::string_view utf8) override;
    void OnBackspace() override;
    void OnSubmit() override;

private:
    bool Accepts(char32_t c, std::size_t at) const;
    void Refresh();
    void EndEdit();
    std::string _text;
    bool _focused = false;
};

}  // namespace engine::ui
