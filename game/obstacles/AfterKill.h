#pragma once
// What an enemy does once it has been killed. (A C++ member cannot share its class's name, hence
// AfterKillAction.)

namespace game::obstacles {

class AfterKill {
public:
    virtual ~AfterKill() = default;
    virtual void AfterKillAction() = 0;
};

}  // namespace game::obstacles
