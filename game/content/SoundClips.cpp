/*
 * Computes the game's sounds as sample buffers instead of loading them. Make fills a SoundClips
 * field by field from short recipes: Synth turns a list of tones into one effect, Loop turns a
 * list of pitches and a bass note into a bar of music, and both pass mono samples to
 * AudioClip::FromSamples. Clips runs Make on its first call and returns the same set afterwards,
 * so callers share the clips and the first one pays for the synthesis.
 */
#include "game/content/SoundClips.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace game::content {

namespace {

// Samples per second. Note lengths, phase steps and the finished clip use this one rate, so pitch
// and duration stay true if it changes; tones must stay below half of it, 11025 Hz.
constexpr int SampleRate = 22050;

struct Tone {
    float startHz;
    float endHz;  // a glide from start to end
    float seconds;
    float noise = 0;  // share of white noise in the mix
    // Exponential rate per second: at 6, a 0.15 s note ends at exp(-0.9), about 0.41 of its level;
    // at 40, a 0.06 s one ends near 0.09.
    float decay = 6;  // how fast the note dies away
};

// A mono clip of notes played one after another.
engine::AudioClipPtr Synth(std::string name, std::initializer_list<Tone> notes, float gain = 0.6f) {
    std::vector<float> samples;
    // The fixed seed makes the noise the same on every run. It carries on from note to note, so
    // successive bursts within a clip differ.
    std::uint32_t seed = 0x1234567u;
    for (const Tone& note : notes) {
        // Truncates to whole samples: 0.03 s gives 661 frames, and a note shorter than one sample
        // adds nothing.
        const int frames = static_cast<int>(note.seconds * SampleRate);
        double phase = 0;
        for (int i = 0; i < frames; ++i) {
            const float t = static_cast<float>(i) / SampleRate;
            // Runs from 0 to exactly 1 on the last frame, so the glide reaches endHz; the max
            // avoids dividing by zero for a one-frame note.
            const float u = static_cast<float>(i) / static_cast<float>(std::max(frames - 1, 1));
            const float hz = note.startHz + (note.endHz - note.startHz) * u;
            // The phase is summed step by step because the pitch moves. Taking sin(2 pi hz t) with
            // a gliding hz would bend too far: 1800 to 900 would sound as if it fell to 0 Hz.
            phase += 2.0 * std::numbers::pi * hz / SampleRate;
            seed = seed * 1664525u + 1013904223u;
            // The top 24 bits fit a float exactly and map to -1 up to just under 1; the low bits
            // of such a generator repeat too soon to serve as noise.
            const float white = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
            // A 4 ms ramp, about 88 samples, starts each note from silence so that it doesn't
            // click.
            const float attack = std::min(1.0f, t / 0.004f);
            const float envelope = attack * std::exp(-note.decay * t);
            // The two shares add up to 1, so a sample never exceeds the gain in size.
            const float value = (1.0f - note.noise) * static_cast<float>(std::sin(phase)) + note.noise * white;
            samples.push_back(gain * envelope * value);
        }
    }
    return engine::AudioClip::FromSamples(std::move(name), std::move(samples), 1, SampleRate);
}

// A looping bar of music: a bass and a melody over a steady pulse.
engine::AudioClipPtr Loop(std::string name, std::initializer_list<float> melody, float bassHz) {
    // Seconds per melody note, 5512 frames after truncation; the eight-note melodies below last
    // just under 2 s.
    constexpr float beat = 0.25f;
    std::vector<float> samples;
    for (float hz : melody) {
        const int frames = static_cast<int>(beat * SampleRate);
        for (int i = 0; i < frames; ++i) {
            const float t = static_cast<float>(i) / SampleRate;
            const float envelope = std::exp(-5.0f * t);
            // The pitch is constant within a note, so the phase can come straight from t.
            const float lead = static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * t)) * envelope;
            const float bass = static_cast<float>(std::sin(2.0 * std::numbers::pi * bassHz * t));
            // The peaks add up to at most 0.45, which leaves headroom below full scale.
            samples.push_back(0.3f * lead + 0.15f * bass);
        }
    }
    return engine::AudioClip::FromSamples(std::move(name), std::move(samples), 1, SampleRate);
}

SoundClips Make() {
    SoundClips c;
    c.cut = Synth("Cut", {{1800, 900, 0.06f, 0.7f, 40}});
    c.cristall = Synth("Cristall", {{1568, 1568, 0.08f, 0, 25}, {2093, 2093, 0.12f, 0, 20}});
    c.levelFinish = Synth("LevelFinish", {{523, 523, 0.15f}, {659, 659, 0.15f}, {784, 784, 0.15f}, {1047, 1047, 0.4f, 0, 3}});
    c.finishLanding = Synth("FinishLanding", {{180, 60, 0.25f, 0.3f, 10}});
    c.fallOnPlatform = {Synth("FallOnPlatform1", {{140, 70, 0.15f, 0.4f, 18}}),
                        Synth("FallOnPlatform2", {{170, 80, 0.15f, 0.4f, 18}}),
                        Synth("FallOnPlatform3", {{120, 60, 0.18f, 0.4f, 16}})};
    c.key = Synth("Key", {{1319, 1319, 0.08f, 0, 10}, {1760, 1760, 0.2f, 0, 8}});
    c.lose = Synth("Lose", {{392, 370, 0.25f, 0, 3}, {349, 330, 0.25f, 0, 3}, {294, 262, 0.5f, 0, 2}});
    c.driveIn = Synth("DriveIn", {{220, 90, 0.2f, 0.5f, 12}});
    c.breakBlade = Synth("Break", {{900, 300, 0.2f, 0.8f, 14}});
    c.hostage = Synth("Hostage", {{660, 880, 0.2f, 0, 6}});
    c.returnInGame = Synth("ReturnInGame", {{440, 880, 0.3f, 0, 4}});
    c.crystal = {Synth("Crystal1", {{2093, 2093, 0.15f, 0, 18}}), Synth("Crystal2", {{2349, 2349, 0.15f, 0, 18}})};
    c.cageOpened = Synth("CageOpened", {{300, 500, 0.2f, 0.4f, 8}});
    c.hostageRelease = Synth("HostageRelease", {{523, 784, 0.3f, 0, 5}});
    c.progressStar = Synth("ProgressStar", {{1047, 1568, 0.2f, 0, 8}});
    c.resultStars = {Synth("ResultStar1", {{784, 1047, 0.25f, 0, 7}}), Synth("ResultStar2", {{988, 1319, 0.25f, 0, 7}}),
                     Synth("ResultStar3", {{1175, 1568, 0.35f, 0, 5}})};
    c.timer = Synth("Timer", {{1000, 1000, 0.05f, 0, 30}});
    c.loops = {Loop("Loop1", {523, 659, 784, 659, 587, 698, 880, 698}, 131),
               Loop("Loop2", {440, 523, 659, 523, 494, 587, 740, 587}, 110),
               Loop("Loop3", {392, 494, 587, 494, 440, 554, 659, 554}, 98),
               Loop("Loop4", {349, 440, 523, 440, 392, 494, 587, 494}, 87)};
    c.buttonPush = Synth("ButtonPush", {{2400, 2000, 0.03f, 0.5f, 60}, {1200, 1200, 0.04f, 0.2f, 50}});
    c.fireworks = Synth("Fireworks", {{900, 200, 0.12f, 0.9f, 14}, {1300, 300, 0.1f, 0.9f, 16}, {700, 150, 0.3f, 0.95f, 8}});
    c.wick = Synth("Wick", {{5000, 4000, 0.6f, 0.97f, 2}});
    c.elevatorMove = Synth("ElevatorMove", {{70, 110, 0.9f, 0.15f, 1}});
    c.cannonShot = Synth("CannonShot", {{120, 40, 0.35f, 0.75f, 9}});
    c.cauldronDown = Synth("CauldronDown", {{90, 55, 0.4f, 0.35f, 7}, {300, 280, 0.3f, 0.1f, 6}});
    c.petardFlew = Synth("PetardFlew", {{600, 2400, 0.5f, 0.2f, 2}});
    c.fallAnvil = Synth("FallAnvil", {{1760, 1740, 0.05f, 0.3f, 20}, {880, 870, 0.6f, 0.02f, 4}});
    c.rocketLaunch = Synth("RocketLaunch", {{200, 900, 0.7f, 0.85f, 2}});
    c.crystalLoop = Loop("CrystalLoop", {1047, 1319, 1568, 1319, 1175, 1397, 1760, 1397}, 262);
    return c;
}

}  // namespace

const SoundClips& Clips() {
    static const SoundClips clips = Make();
    return clips;
}

}  // namespace game::content
