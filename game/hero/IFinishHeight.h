#pragma once
// The finish zone that takes over when the hero, grown in the finish, is released. The finishes implement
// it, so the hero reaches the finish without depending on the finish folder.

namespace game::level {

class IFinishHeight {
public:
    virtual ~IFinishHeight() = default;
    virtual void FinalHeighDone() = 0;
};

}  // namespace game::level
