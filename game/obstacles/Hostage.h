#pragma once
// A caged hostage, as the cage's animation sees it.

namespace game::obstacles {

class Hostage {
public:
    virtual ~Hostage() = default;
    virtual void Release() = 0;
    virtual void StartAnimation() = 0;
};

// The cage's receiver of its animation's events.
class CageAnimationEvent {
public:
    virtual ~CageAnimationEvent() = default;
    virtual void SetHostage(Hostage& hostage) = 0;
};

}  // namespace game::obstacles
