#pragma once
// The pool of collection sparkles on "DiamondParticleController": five copies of its first child's
// particle system, played in turn where a diamond was collected.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class ParticleSystem;
}

namespace game::obstacles {

class DiamondParticleController final : public engine::Behaviour {
public:
    static constexpr int ParticlesOnStart = 5;

    void Start() override;
    void PlayParticle(engine::Vec3 position);

    int Count() const { return static_cast<int>(_particle.size()); }
    int NextIndex() const { return _particleOrder; }
    engine::ParticleSystem* At(int index) const;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _particle;
    std::vector<engine::Ref<engine::SceneObject>> _particleTransform;
    int _particleOrder = 0;
};

}  // namespace game::obstacles
