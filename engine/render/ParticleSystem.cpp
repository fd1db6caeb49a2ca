/*
 * Spawns particles and moves them on the CPU. Play resets the cycle clock; Simulate ages and moves
 * the live particles, drops the expired ones, then walks the clock through dt and emits from
 * bursts and rate. Every spawn goes through EmitOne, which holds the count under maxParticles.
 * Enabling and disabling only changes membership of a shared list and leaves the emission state
 * alone.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/EnabledList.h"

namespace engine {
namespace {
EnabledList<ParticleSystem>& List() {
    static EnabledList<ParticleSystem> list;
    return list;
}
constexpr float kGravity = 9.81f;
constexpr float kShortestCycle = 1e-3f;  // a zero-length looping cycle would never end a frame
}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() { List().Add(*this, _slot); }
void ParticleSystem::OnDisable() { List().Remove(_slot); }

const std::vector<Ref<ParticleSystem>>& ParticleSystem::Enabled() {
    List().Compact([](ParticleSystem& p) -> ListSlot& { return p._slot; });
    return List().Items();
}

void ParticleSystem::Play() {
    // A call while already playing changes nothing, so neither the cycle nor the random sequence
    // restarts.
    if (_playing) return;
    _playing = true;
    _time = 0;
    _rateDebt = 0;
    _emitted = 0;
    _seeded = false;  // every play draws the same sequence, so runs repeat exactly
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    _particles.clear();
    _emitted = 0;
}

void ParticleSystem::Reserve() {
    const auto cap = static_cast<std::size_t>(std::max(maxParticles, 0));
    if (_particles.capacity() < cap) _particles.reserve(cap);
}

void ParticleSystem::Emit(int count) {
    Reserve();
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the cap the particle is dropped rather than queued, and it uses up no random numbers.
    if (static_cast<int>(_particles.size()) >= maxParticles) return;
    if (!_seeded) {
        _random.Seed(randomSeed);
        _seeded = true;
    }
    const Transform& t = GetTransform();
    Vec3 local;
    if (shape == EmitShape::Cone) {
        const float theta = _random.Range(0.0f, std::max(shapeAngle, 0.0f)) * kDeg2Rad;
        const float phi = _random.Range(0.0f, 2.0f * kPi);
        // A unit vector around the local up axis: theta 0 gives (0, 1, 0), and a larger theta
        // leans further away from it.
        local = {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
    } else {
        // An even height plus an even angle spreads directions evenly over the sphere, where two
        // random angles would crowd the poles. For y = 0.6, r is 0.8, so the length stays 1.
        const float y = _random.Range(-1.0f, 1.0f);
        const float phi = _random.Range(0.0f, 2.0f * kPi);
        const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
        local = {r * std::cos(phi), y, r * std::sin(phi)};
    }
    const Vec3 dir = t.Rotation() * local;
    Particle p;
    p.position = t.Position() + dir * (shapeRadius * _random.Value());
    p.velocity = dir * startSpeed;
    // The floor keeps Simulate from dividing by zero when it computes age / lifetime.
    p.lifetime = std::max(startLifetime, 1e-4f);
    p.startSize = startSize;
    p.startColor = startColor;
    p.size = sizeOverLifetime.enabled ? startSize * sizeOverLifetime.Evaluate(0) : startSize;
    p.color = startColor;
    if (colorOverLifetime.enabled) {
        const Color c = colorOverLifetime.Evaluate(0);
        p.color = {startColor.r * c.r, startColor.g * c.g, startColor.b * c.b, startColor.a * c.a};
    }
    _particles.push_back(p);
    ++_emitted;
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    Reserve();
    const Vec3 gravity{0, -kGravity * gravityModifier, 0};
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        const float life = Clamp01(p.age / p.lifetime);
        p.size = sizeOverLifetime.enabled ? p.startSize * sizeOverLifetime.Evaluate(life) : p.startSize;
        if (colorOverLifetime.enabled) {
            const Color c = colorOverLifetime.Evaluate(life);
            p.color = {p.startColor.r * c.r, p.startColor.g * c.g, p.startColor.b * c.b, p.startColor.a * c.a};
        } else {
            p.color = p.startColor;
        }
    }
    // Expired particles leave before emission, which frees room under the cap within the same
    // call. New ones are added after the movement loop, so they first age and move in the next
    // call.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    const float cycle = std::max(duration, kShortestCycle);
    float remaining = dt;
    // A dt that runs past the end of the cycle is split there: with a cycle of 5, _time 4.5 and dt
    // 1, the steps cover 4.5 to 5 and then, when looping, 0 to 0.5.
    while (_playing && remaining > 0) {
        const float step = std::min(remaining, cycle - _time);
        const float end = _time + step;
        for (const ParticleBurst& b : bursts) {
            // The end is excluded, so a burst lying on the border between two steps fires in the
            // later one and not in both.
            if (b.time >= _time && b.time < end) Emit(b.count);
        }
        // The fraction is carried over: 10 per second for 0.25 s adds 2.5, so from zero two are
        // emitted and 0.5 waits for the next step.
        _rateDebt += std::max(rateOverTime, 0.0f) * step;
        const int n = static_cast<int>(std::floor(_rateDebt));
        if (n > 0) {
            _rateDebt -= static_cast<float>(n);
            Emit(n);
        }
        _time = end;
        remaining -= step;
        if (_time >= cycle) {
            if (loop) {
                _time = 0;
            } else {
                _playing = false;
            }
        }
    }
}

}  // namespace engine
