#pragma once
// The "next" kind: a plain next button in the multiplier's place, without a rewarded ad.
#include "engine/core/Component.h"
#include "game/ui/IGetXButton.h"

namespace game::ui {

class GetXNextOption final : public engine::Behaviour, public IGetXButton {
public:
    int Multiplier() const override { return 0; }
    void SetText(const engine::ui::Text& text) override;
};

}  // namespace game::ui
