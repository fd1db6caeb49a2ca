#pragma once
// The scene's reaction face after a group of cubes: a smile when most of it was cut, the other face otherwise.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Animator;
}

namespace game::level {

class emojiHandler final : public engine::Behaviour {
public:
    static constexpr int MostlyLeftPercent = 80;

    emojiHandler() = default;
    emojiHandler(engine::Ref<engine::Animator> anim, engine::Ref<engine::SceneObject> steck1,
                 engine::Ref<engine::SceneObject> steck2)
        : _anim(std::move(anim)), _steck1(std::move(steck1)), _steck2(std::move(steck2)) {}

    // current of max cubes are left in place.
    void SetEmoji(int current, int max);

private:
    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::SceneObject> _steck1;
    engine::Ref<engine::SceneObject> _steck2;
};

}  // namespace game::level
