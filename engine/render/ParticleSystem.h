#pragma once
// Particles emitted by rate and bursts, moved by speed and gravity, coloured and sized over their life.
// Simulated by the render system after the late updates with the frame's scaled delta, the same headless.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/EnabledList.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"

namespace engine {

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
};

// A linear blend between two values over a particle's life.
template <typename T>
struct OverLifetime {
    bool enabled = false;
    T start{};
    T end{};
    T Evaluate(float t) const { return Lerp(start, end, t); }
};

enum class EmitShape { Sphere, Cone };

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    Color startColor;
    // What the particle looks like now.
    float size = 1;
    Color color;
};

class ParticleSystem final : public Component {
public:
    // Main settings.
    float duration = 5;         // length of one cycle
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::White();
    float gravityModifier = 0;  // times 9.81 downwards
    int maxParticles = 1000;
    std::uint64_t randomSeed = 1;

    // Emission.
    float rateOverTime = 10;    // particles per second
    std::vector<ParticleBurst> bursts;
    EmitShape shape = EmitShape::Cone;
    float shapeAngle = 25;      // cone half-angle in degrees, around the object's up axis
    float shapeRadius = 0;      // particles start this far from the centre, at random

    OverLifetime<Color> colorOverLifetime{false, Color::White(), Color::White()};
    OverLifetime<float> sizeOverLifetime{false, 1.0f, 1.0f};  // multiplies the start size

    MaterialPtr material;       // drawn as camera-facing quads; null draws plain colour

    void Play();
    void Stop(bool clear = false);  // no new particles; live ones finish unless cleared
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }
    float CycleTime() const { return _time; }
    // Total particles emitted since the last Play or Clear.
    int EmittedCount() const { return _emitted; }

    // Advances by dt seconds; called by the render system each frame.
    void Simulate(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static const std::vector<Ref<ParticleSystem>>& Enabled();

private:
    void EmitOne();
    void Reserve();

    std::vector<Particle> _particles;
    RandomSource _random;
    bool _playing = false;
    bool _seeded = false;
    float _time = 0;
    float _rateDebt = 0;
    int _emitted = 0;
    ListSlot _slot;
};

}  // namespace engine
