#pragma once
// Stand-in for the device's haptics: records what would be felt, so tests can assert on it.
// Thread-safe: continuous haptics are played from a worker thread by the gameplay code.
#include <mutex>
#include <vector>

#include "engine/core/World.h"

namespace platform {

enum class HapticKind { Selection, LightImpact, Continuous };

struct HapticFeel {
    HapticKind kind = HapticKind::Selection;
    float intensity = 0;  // continuous only, 0..1
    float sharpness = 0;  // continuous only, 0..1
    float duration = 0;   // continuous only, seconds
    bool operator==(const HapticFeel&) const = default;
};

class Haptics final : public engine::Subsystem {
public:
    // The service of the current world, added to it when it has none yet.
    static Haptics& Get();

    void Selection();
    void LightImpact();
    void Continuous(float intensity, float sharpness, float duration);
    // Ends a continuous haptic early; counted apart from what is felt.
    void StopContinuous();
    int ContinuousStops() const;

    std::vector<HapticFeel> Felt() const;

private:
    void Record(const HapticFeel& feel);

    mutable std::mutex _mutex;
    std::vector<HapticFeel> _felt;
    int _continuousStops = 0;
};

}  // namespace platform
