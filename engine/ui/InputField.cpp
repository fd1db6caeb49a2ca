/*
 * Holds an edited UTF-8 string and mirrors it into a text component and a placeholder. Activation
 * sets the focus flag and selects the object; typed text and backspace are ignored without that
 * flag and otherwise go through SetText, which updates the display before telling listeners.
 * Deselection, deactivation and submitting meet in EndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/UISystem.h"
#include "engine/ui/text/Utf8.h"

namespace engine::ui {

void InputField::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Refresh();
    onValueChanged.Invoke(_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = std::move(text);
    Refresh();
}

void InputField::Start() { Refresh(); }

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    _focused = true;
    if (UISystem* ui = UISystem::Get(); ui && ui->Selected() != &Object()) ui->SetSelected(&Object());
}

void InputField::DeactivateInputField() { EndEdit(); }

void InputField::OnPointerClick(PointerEventData& /*event*/) { ActivateInputField(); }

void InputField::OnDeselect(PointerEventData& /*event*/) { EndEdit(); }

bool InputField::Accepts(char32_t c, std::size_t at) const {
    if (c < 0x20 || c == 0x7F) return false;
    switch (contentType) {
        case InputContentType::Standard: return true;
        // A minus is taken only as the first byte of the text.
        case InputContentType::IntegerNumber: return (c >= '0' && c <= '9') || (c == '-' && at == 0);
        case InputContentType::DecimalNumber:
            if (c >= '0' && c <= '9') return true;
            if (c == '-') return at == 0;
            return c == '.' && _text.find('.') == std::string::npos;
    }
    return false;
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!_focused) return;
    std::string next = _text;
    std::size_t count = 0;
    // The limit counts characters, not bytes, so a two-byte letter uses up one.
    for (std::size_t i = 0; i < next.size(); i += static_cast<std::size_t>(DecodeUtf8(next, i).length)) ++count;
    for (std::size_t i = 0; i < utf8.size();) {
        const DecodedChar d = DecodeUtf8(utf8, i);
        if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
        // Accepts looks for a point in _text, which stays unchanged during this loop; the second
        // check covers points added by the same call. Typing "1.2.3" into an empty field gives
        // "1.23".
        if (d.code != 0xFFFD && Accepts(d.code, next.size()) &&
            !(contentType == InputContentType::DecimalNumber && d.code == '.' && next.find('.') != std::string::npos)) {
            next.append(utf8.substr(i, static_cast<std::size_t>(d.length)));
            ++count;
        }
        i += static_cast<std::size_t>(d.length);
    }
    SetText(std::move(next));
}

void InputField::OnBackspace() {
    if (!_focused || _text.empty()) return;
    // Steps back over UTF-8 continuation bytes so that a whole character goes, never half of one.
    std::size_t last = _text.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(_text[last]) & 0xC0) == 0x80) --last;
    std::string next = _text.substr(0, last);
    SetText(std::move(next));
}

void InputField::OnSubmit() {
    if (!_focused) return;
    // Ending the edit first clears the focus flag, so an OnDeselect caused by the next line does
    // not fire onEndEdit again.
    EndEdit();
    if (UISystem* ui = UISystem::Get(); ui && ui->Selected() == &Object()) ui->SetSelected(nullptr);
}

void InputField::EndEdit() {
    if (!_focused) return;
    // Cleared before the event, so a listener that deactivates the field does not re-enter.
    _focused = false;
    onEndEdit.Invoke(_text);
}

void InputField::Refresh() {
    if (Text* t = textComponent.Get()) t->SetText(_text);
    if (Text* p = placeholder.Get()) p->SetEnabled(_text.empty());
}

}  // namespace engine::ui
