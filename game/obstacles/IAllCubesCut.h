#pragma once
// An obstacle that reacts once its last cube has been cut.

namespace game::obstacles {

class IAllCubesCut {
public:
    virtual ~IAllCubesCut() = default;
    virtual void FullyCut() = 0;
};

}  // namespace game::obstacles
