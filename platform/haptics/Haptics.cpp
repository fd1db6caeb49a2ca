/*
 * Appends haptic requests to a list that can be read back later. The three play methods go through
 * Record, and a mutex guards both the list and the stop counter.
 */
#include "platform/haptics/Haptics.h"

namespace platform {

Haptics& Haptics::Get() { return engine::World::Require().Service<Haptics>(); }

void Haptics::Selection() { Record({HapticKind::Selection}); }

void Haptics::LightImpact() { Record({HapticKind::LightImpact}); }

void Haptics::Continuous(float intensity, float sharpness, float duration) {
    Record({HapticKind::Continuous, intensity, sharpness, duration});
}

void Haptics::StopContinuous() {
    std::lock_guard lock(_mutex);
    ++_continuousStops;
}

int Haptics::ContinuousStops() const {
    std::lock_guard lock(_mutex);
    return _continuousStops;
}

std::vector<HapticFeel> Haptics::Felt() const {
    // The copy is made under the lock, so the caller can walk it while another thread records.
    std::lock_guard lock(_mutex);
    return _felt;
}

void Haptics::Record(const HapticFeel& feel) {
    std::lock_guard lock(_mutex);
    _felt.push_back(feel);
}

}  // namespace platform
