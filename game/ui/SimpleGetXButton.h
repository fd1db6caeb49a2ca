#pragma once
// A multiplier button with a fixed multiplier, labelled "GET x<multiplier>".
#include "engine/core/Component.h"
#include "game/ui/IGetXButton.h"

namespace game::ui {

class SimpleGetXButton final : public engine::Behaviour, public IGetXButton {
public:
    int Multiplier() const override { return multiplier; }
    void SetText(const engine::ui::Text& text) override;

    int multiplier = 3;
};

}  // namespace game::ui
