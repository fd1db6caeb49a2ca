#pragma once
// Something the hero or the blade collects on contact (a diamond, a crystal, a key). The pick-ups
// implement it, so the hero reaches them without depending on the obstacles folder.

namespace game::level {

class IPickUp {
public:
    virtual ~IPickUp() = default;
    virtual void PickUp() = 0;
};

}  // namespace game::level
