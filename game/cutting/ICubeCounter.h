#pragma once
// The counter of the obstacle a cuttable cube belongs to. The obstacle cube counter implements it, so a
// cut cube reports itself without the cutting folder depending on the obstacles folder.

namespace game::level {

class ICubeCounter {
public:
    virtual ~ICubeCounter() = default;
    // One of the obstacle's cubes was cut.
    virtual void RemoveCube() = 0;
};

}  // namespace game::level
