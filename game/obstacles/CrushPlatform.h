#pragma once
// A platform of loose pieces that crumbles once the hero or the blade lands on it: the pieces drop one
// after another, in a shuffled order, each within 0.1 s of the one before.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class RigidBody;
}

namespace game::obstacles {

class CrushPlatform final : public engine::Behaviour {
public:
    static constexpr float MinDelay = 0;
    static constexpr float MaxDelay = 0.1f;

    void OnCollisionEnter(const engine::Collision& collision) override;

    // Fisher–Yates from the end, in place.
    template <typename T>
    static void ShuffleArray(std::vector<T>& items);

    bool Crumbling() const { return _isFirst; }

    std::vector<engine::Ref<engine::RigidBody>> _rigidbodies;

private:
    engine::Routine Crumble();

    bool _isFirst = false;
};

}  // namespace game::obstacles

#include "engine/core/Random.h"

template <typename T>
void game::obstacles::CrushPlatform::ShuffleArray(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i >= 1; --i) {
        const int j = engine::Random::Range(0, i + 1);
        std::swap(items[static_cast<std::size_t>(j)], items[static_cast<std::size_t>(i)]);
    }
}
