#pragma once
// The daily-bonus day label ("DAY" becomes "DAY 3"): the number of the coming bonus day written after
// the label's text, or after its first character without a blank in Chinese. The label is rebuilt from
// its own text each time it is shown, so the number never doubles up.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace game::ui {

class DailyBonusCountyDaySettings final : public engine::Behaviour {
public:
    void OnEnable() override;
    void UpdateTextComponent(const std::string& text);

    // The label with the day count put in.
    static std::string WithDayCount(const std::string& label, int count, bool chinese);
    int CurrentDayCount() const { return _currentDayCount; }

private:
    engine::Ref<engine::ui::Text> _textDay;
    std::string _label;
    bool _labelRead = false;
    int _currentDayCount = 0;
};

}  // namespace game::ui
