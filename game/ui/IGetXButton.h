#pragma once
// A reward multiplier button of the final screen: what it multiplies the level's reward by.
namespace game::ui {

class IGetXButton {
public:
    virtual ~IGetXButton() = default;
    virtual int Multiplier() const = 0;
};

}  // namespace game::ui
