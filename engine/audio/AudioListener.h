#pragma once
// The global listener volume every audio source is scaled by.

namespace engine {

class AudioListener {
public:
    static float Volume();
    static void SetVolume(float volume);  // clamped to [0, 1]
};

}  // namespace engine
