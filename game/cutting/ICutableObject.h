#pragma once
// Something the blade cuts: a cube of a block, or a crystal that counts as one.

namespace game::level {

class ICutableObject {
public:
    virtual ~ICutableObject() = default;
    virtual void CutObject() = 0;
};

}  // namespace game::level
