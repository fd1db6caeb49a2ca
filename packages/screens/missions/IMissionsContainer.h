#pragma once
// The daily missions' progress sink: gameplay reports a unit of progress of one mission type.
// One container serves the running game through its static instance.
#include "engine/core/Ref.h"

namespace packages::screens::missions {

// Mission type ids as the missions table numbers them.
enum class MissionType : int {
    FinishLevels = 0,
    CollectStars = 1,
    PickUpKeys = 2,
    ReleaseHostages = 3,
    BladeDrivenIn = 4,
};

class IMissionsContainer {
public:
    static constexpr int TypeCount = 5;

    virtual ~IMissionsContainer() = default;
    // Adds amount to the progress of every active mission of the type, and saves.
    virtual void SetValue(int type, int amount) = 0;

    // The container of the running game; reads as null while none exists.
    static inline engine::Ref<IMissionsContainer> Instance;
};

}  // namespace packages::screens::missions
