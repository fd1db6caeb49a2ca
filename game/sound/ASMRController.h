#pragma once
// Every cut's sound and touch on "ASMRController": a throttled cut sound at a random pitch, a single tap,
// and a continuous buzz while the blade cuts (the device's continuous haptics started on a worker thread,
// or light taps every few frames where the device has none).
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "packages/screens/BaseScreenController.h"

namespace engine {
class AudioSource;
}
namespace packages::remoteconfig {
class LunavexConfig;
}

namespace platform {
class Haptics;
}
namespace packages::screens {
class IBaseGameWrapper;
}

namespace game::sound {

class ASMRController final : public packages::screens::BaseScreenController {
public:
    static constexpr float SoundInterval = 0.03f;
    static constexpr float HapticInterval = 0.05f;

    ASMRController() = default;
    ASMRController(engine::AudioClipPtr audioCut, engine::AudioClipPtr audioCristall)
        : _audioCut(std::move(audioCut)), _audioCristall(std::move(audioCristall)) {}
    // Holds a lock and a worker thread: copying makes no sense.
    ASMRController(const ASMRController&) = delete;
    ~ASMRController() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void PlayCutSound();
    void PlayCristallSound();
    void PlayHaptic();
    void SetCristallsEffects();
    void PlayContinuousHaptic();
    void StopContinuousHaptic();

    bool ContinuousHapticRunning() const { return _continuousHapticRunning.load(); }
    // The device's ability as read at start; tests stand in for a device that has continuous haptics.
    void SetDeviceContinuousHapticEligible(bool eligible) { _deviceContinuousHapticEligible = eligible; }
    // Waits for a started worker to finish its one call.
    void JoinWorker();

private:
    struct ContinuousSettings {
        float intensity = 0;
        float sharpness = 0;
        float duration = 0;
    };

    void PlayWithThrottle(const engine::AudioClipPtr& clip, float pitch);
    bool SoundOn();
    bool HapticOn();
    void RunWorker(ContinuousSettings settings, platform::Haptics& haptics);
    engine::Routine Vibrate();
    int FramesSkip() const;

    std::mutex _object;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr _audioCut;
    engine::AudioClipPtr _audioCristall;
    float _soundTimer = 0;
    float _hapticTimer = 0;
    std::atomic<bool> _continuousHapticRunning{false};
    engine::RoutineHandle _vibrationCoroutine;
    std::shared_ptr<packages::remoteconfig::LunavexConfig> _lunavexConfig;
    bool _deviceContinuousHapticEligible = false;

    // A worker asked to start the buzz and not yet run; a stop withdraws the request.
    bool _startRequested = false;
    std::thread _worker;
    std::atomic<bool> _workerBusy{false};
    engine::Ref<packages::screens::IBaseGameWrapper> _gameWrapper;
};

}  // namespace game::sound
