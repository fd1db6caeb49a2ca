#pragma once
// Sound data: float samples, interleaved, with their channel count and rate. Shared between sources.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Failures are logged with the reason and give null; the caller simply has no sound.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);
    static std::shared_ptr<const AudioClip> FromWav(std::string name, std::span<const std::uint8_t> bytes);
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> interleaved,
                                                        int channels, int sampleRate);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int Frequency() const { return _sampleRate; }
    std::size_t Frames() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    double Length() const { return static_cast<double>(Frames()) / _sampleRate; }  // seconds
    const std::vector<float>& Samples() const { return _samples; }

    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

private:
    std::string _name;
    std::vector<float> _samples;
    int _channels;
    int _sampleRate;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
