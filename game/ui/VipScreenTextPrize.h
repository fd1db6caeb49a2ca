#pragma once
// On a text of the bonus-level screen: the prize amount in front of the authored words, written once
// however often the text is shown (a new text from the tables gets it again).
#include <string>

#include "engine/core/Component.h"

namespace game::ui {

class VipScreenTextPrize final : public engine::Behaviour {
public:
    static constexpr const char* CountMaxCrystals = "100 000";

    void OnEnable() override;

private:
    std::string _currentText;
    std::string _written;
    bool _hasWritten = false;
};

}  // namespace game::ui
