#pragma once
// The component of every block template (start block, blocks, finishes, shop segments, digits): where the
// next block begins, where the ground strips end and start, and where the chest-room key may sit.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game::level {

class MapSegment final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> EndPos;        // local position = the block's length (x) and rise (y)
    engine::Ref<engine::Transform> MeshEndPos;    // may be unset
    engine::Ref<engine::Transform> MeshStartPos;  // may be unset
    std::vector<engine::Ref<engine::Transform>> KeyPoints;
    int Rarity = 0;
    int BlockNumber = 0;
};

}  // namespace game::level
