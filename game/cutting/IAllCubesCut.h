#pragma once
// An obstacle that reacts once its last cube has been cut. It lives with the cutting, which implements it
// too (the recolouring after a cut), so that folder needs nothing from the obstacles folder.

namespace game::level {

class IAllCubesCut {
public:
    virtual ~IAllCubesCut() = default;
    virtual void FullyCut() = 0;
};

}  // namespace game::level

namespace game::obstacles {
using level::IAllCubesCut;
}  // namespace game::obstacles
