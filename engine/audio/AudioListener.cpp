/*
 * Keeps the global volume in an atomic, since SDL's audio callback reads it while other threads
 * may set it.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {
std::atomic<float> g_volume{1.0f};
}

float AudioListener::Volume() { return g_volume.load(); }
void AudioListener::SetVolume(float volume) { g_volume = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace engine
