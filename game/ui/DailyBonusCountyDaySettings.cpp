/*
 * Writes the coming bonus day's number into the label of the first child each time the component
 * is enabled. The bare label text is kept apart from what is displayed, and WithDayCount combines
 * it with the number.
 */
#include "game/ui/DailyBonusCountyDaySettings.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/l10n/LunavexGameL10NFactory.h"
#include "packages/screens/rewards/DailyBonusScreen.h"
#include "packages/screens/rewards/DaysCompletedInfo.h"

namespace game::ui {
namespace {
// Bytes of the UTF-8 character that starts the text.
std::size_t FirstCharacterLength(const std::string& text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte tells the length: "第" starts with 0xE7, which is below 0xF0, so it takes 3
    // bytes.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Text cut short inside a character must not give an insert position past its end, which would
    // make insert throw.
    return std::min(length, text.size());
}
}  // namespace

std::string DailyBonusCountyDaySettings::WithDayCount(const std::string& label, int count, bool chinese) {
    const std::string number = std::to_string(count);
    if (!chinese) return label + " " + number;
    std::string out = label;
    // "第天" with a count of 3 becomes "第3天": the number goes in at byte 3.
    out.insert(FirstCharacterLength(label), number);
    return out;
}

void DailyBonusCountyDaySettings::OnEnable() {
    if (!_textDay && Object().ChildCount() > 0) _textDay = Object().Child(0).GetComponent<engine::ui::Text>();
    auto* text = _textDay.Get();
    if (text == nullptr) {
        engine::Log::Error("DailyBonusCountyDaySettings: the label's first child has no text");
        return;
    }
    // Read once only, since after the first pass the text component already holds the number.
    if (!_labelRead) {
        _label = text->GetText();
        _labelRead = true;
    }
    using packages::screens::rewards::DailyBonusScreen;
    _currentDayCount = DailyBonusScreen::ComingDayNumber(packages::screens::rewards::DaysCompletedInfo::GetInstance());
    const bool chinese = l10n::LunavexGameL10NFactory::IsChinese(l10n::LunavexGameL10NFactory::Create());
    text->SetText(WithDayCount(_label, _currentDayCount, chinese));
}

void DailyBonusCountyDaySettings::UpdateTextComponent(const std::string& text) {
    _label = text;
    // Marks the new text as the bare label, so OnEnable won't replace it with what is displayed.
    _labelRead = true;
    if (auto* label = _textDay.Get()) label->SetText(text);
}

}  // namespace game::ui
