/*
 * Holds the playback state both devices share and moves it on in one of two ways: Advance only
 * counts time, while Mix also produces samples. Both go through Step, which wraps looping voices
 * and marks others as ended. Ended voices stay in the list, hidden from Find, until
 * ReleaseFinished erases them. The class does no locking, so a device that mixes on another thread
 * must guard every call.
 */
#include "engine/audio/AudioVoices.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

double Pitch(const Voice& v) { return std::max(0.0, static_cast<double>(v.settings.pitch)); }

// Moves a voice on by `frames` clip frames; false once a clip that does not loop has ended.
bool Step(Voice& v, double frames) {
    v.position += frames;
    const auto length = static_cast<double>(v.clip->Frames());
    if (v.position < length) return true;
    if (v.settings.loop && length > 0) {
        // Keeps the overshoot so loops stay in time: in a 100-frame clip, position 98 plus 5 wraps
        // to 3.
        v.position = std::fmod(v.position, length);
        return true;
    }
    v.playing = false;
    return false;
}

// Interpolates linearly between neighbouring frames; position must lie inside the clip. For stereo
// channel 1 at position 2.25 it reads s[5] and s[7] and moves a quarter of the way from the first
// to the second.
float Sample(const AudioClip& clip, double position, int channel) {
    const auto& s = clip.Samples();
    const std::size_t frames = clip.Frames();
    const auto i = static_cast<std::size_t>(position);
    const float frac = static_cast<float>(position - static_cast<double>(i));
    // Channels beyond the clip's last one reuse it, which is how mono reaches both sides.
    const int c = std::min(channel, clip.Channels() - 1);
    const auto stride = static_cast<std::size_t>(clip.Channels());
    const float a = s[i * stride + static_cast<std::size_t>(c)];
    // The last frame has no successor, so its value is held instead of reading past the end.
    const float b = i + 1 < frames ? s[(i + 1) * stride + static_cast<std::size_t>(c)] : a;
    return a + (b - a) * frac;
}

}  // namespace

VoiceId AudioVoices::Play(AudioClipPtr clip, VoiceSettings settings, double startSeconds) {
    if (!clip) return 0;
    Voice v;
    v.id = _next++;
    // Skips 0 when the counter wraps, since 0 means no voice.
    if (_next == 0) _next = 1;
    v.position = std::max(0.0, startSeconds) * clip->Frequency();
    v.clip = std::move(clip);
    v.settings = settings;
    // A start at or past the end plays only when looping. An empty clip never plays, which also
    // keeps the fmod below from dividing by zero.
    v.playing = v.position < static_cast<double>(v.clip->Frames()) || (settings.loop && v.clip->Frames() > 0);
    if (v.playing && v.settings.loop) v.position = std::fmod(v.position, static_cast<double>(v.clip->Frames()));
    const VoiceId id = v.id;
    _voices.push_back(std::move(v));
    return id;
}

// Ended voices count as missing even before they are erased. The pointer holds only until the list
// next changes.
Voice* AudioVoices::Find(VoiceId id) {
    for (auto& v : _voices) {
        if (v.id == id && v.playing) return &v;
    }
    return nullptr;
}

const Voice* AudioVoices::Find(VoiceId id) const {
    for (const auto& v : _voices) {
        if (v.id == id && v.playing) return &v;
    }
    return nullptr;
}

void AudioVoices::Stop(VoiceId id) {
    // Only marks the voice; the clip is let go in ReleaseFinished.
    if (Voice* v = Find(id)) v->playing = false;
}

void AudioVoices::Update(VoiceId id, VoiceSettings settings) {
    if (Voice* v = Find(id)) v->settings = settings;
}

void AudioVoices::SetPaused(VoiceId id, bool paused) {
    if (Voice* v = Find(id)) v->paused = paused;
}

bool AudioVoices::IsPlaying(VoiceId id) const {
    const Voice* v = Find(id);
    return v && !v->paused;
}

bool AudioVoices::Exists(VoiceId id) const { return Find(id) != nullptr; }

double AudioVoices::Time(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? v->position / v->clip->Frequency() : 0.0;
}

void AudioVoices::Advance(double seconds) {
    for (auto& v : _voices) {
        if (!v.playing || v.paused) continue;
        Step(v, seconds * Pitch(v) * v.clip->Frequency());
    }
}

void AudioVoices::Mix(std::span<float> out, int channels, int rate, float listenerVolume) {
    std::fill(out.begin(), out.end(), 0.0f);
    if (channels < 1 || rate <= 0) return;
    const std::size_t frames = out.size() / static_cast<std::size_t>(channels);
    for (auto& v : _voices) {
        if (!v.playing || v.paused || v.clip->Frames() == 0) continue;
        const float gain = v.settings.volume * listenerVolume;
        // Clip frames per output frame: a 22050 Hz clip at pitch 1 into 44100 Hz output moves 0.5
        // a frame.
        const double step = Pitch(v) * v.clip->Frequency() / rate;
        for (std::size_t f = 0; f < frames; ++f) {
            // A muted voice skips the sampling but still steps below, so it keeps its place and
            // ends on time.
            if (gain != 0.0f) {
                for (int c = 0; c < channels; ++c) {
                    // A stereo clip folds into a mono output; a mono clip feeds both sides.
                    const float s = channels == 1 && v.clip->Channels() == 2
                                        ? 0.5f * (Sample(*v.clip, v.position, 0) + Sample(*v.clip, v.position, 1))
                                        : Sample(*v.clip, v.position, c);
                    out[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] += s * gain;
                }
            }
            if (!Step(v, step)) break;
        }
    }
    // Clamped after all voices are summed, so 0.7 and 0.6 together give 1 rather than 1.3.
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
}

void AudioVoices::ReleaseFinished() {
    std::erase_if(_voices, [](const Voice& v) { return !v.playing; });
}

}  // namespace engine
