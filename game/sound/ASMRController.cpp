/*
 * Gives cuts their sound and touch. Update counts two timers down, and a sound or single tap
 * passes only while its timer is below zero. The continuous buzz takes one of two paths, a worker
 * thread that makes one haptics call or a routine of light taps, and _continuousHapticRunning
 * stands for both. The mutex _object orders starts and stops against the worker, which is joined
 * in OnDestroy and in the destructor because it uses this object.
 */
#include "game/sound/ASMRController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "game/sound/GameSettings.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/availability/HapticEligibility.h"
#include "packages/remote-config/LunavexConfig.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "platform/haptics/Haptics.h"

namespace game::sound {

ASMRController::~ASMRController() { JoinWorker(); }

void ASMRController::Awake() { _gameWrapper = BaseWrapper(); }

void ASMRController::Start() {
    _audioSource = GetComponent<engine::AudioSource>();
    _lunavexConfig = packages::remoteconfig::LunavexRemoteConfigFactory::Create();
    if (!_lunavexConfig) throw engine::NullReferenceError("LunavexConfig is null");
    _deviceContinuousHapticEligible = packages::availability::HapticEligibilityFactory::Find()->Continuous();
}

void ASMRController::Update() {
    const float dt = engine::Time::DeltaTime();
    // The timers start at 0, which still blocks, so nothing plays before the first Update with a
    // positive frame time.
    _soundTimer -= dt;
    _hapticTimer -= dt;
}

void ASMRController::OnDestroy() {
    // The stop withdraws a request the worker has not yet acted on and releases the lock before
    // the join; joining with the lock held could deadlock.
    StopContinuousHaptic();
    JoinWorker();
}

bool ASMRController::SoundOn() { return sound::SoundOn(_gameWrapper); }

bool ASMRController::HapticOn() { return sound::HapticOn(_gameWrapper); }

void ASMRController::PlayWithThrottle(const engine::AudioClipPtr& clip, float pitch) {
    if (!SoundOn() || _soundTimer >= 0) return;
    if (auto* source = _audioSource.Get(); source != nullptr && clip) {
        source->SetPitch(pitch);
        source->PlayOneShot(clip);
    }
    _soundTimer = SoundInterval;
}

void ASMRController::PlayCutSound() { PlayWithThrottle(_audioCut, engine::Random::Range(0.5f, 2.5f)); }

void ASMRController::PlayCristallSound() { PlayWithThrottle(_audioCristall, 1.0f); }

void ASMRController::PlayHaptic() {
    if (!HapticOn() || _hapticTimer >= 0) return;
    platform::Haptics::Get().Selection();
    _hapticTimer = HapticInterval;
}

// Tap and sound have separate timers and settings, so one can pass while the other is held back.
void ASMRController::SetCristallsEffects() {
    PlayHaptic();
    PlayCristallSound();
}

int ASMRController::FramesSkip() const {
    // Below 1 the imitation would tap without end inside one frame.
    return std::max(1, _lunavexConfig ? _lunavexConfig->HapticFramesSkipCount() : 3);
}

void ASMRController::PlayContinuousHaptic() {
    if (!HapticOn() || _continuousHapticRunning.load()) return;
    const std::lock_guard lock(_object);
    // Checked again under the lock, because the worker may have set the flag since the first
    // check.
    if (_continuousHapticRunning.load()) return;
    const bool libraryBuzz = _deviceContinuousHapticEligible && _lunavexConfig && _lunavexConfig->ContinuousHapticEnabled();
    if (!libraryBuzz) {
        // Set before the routine starts, as Vibrate ends at once when it finds the flag false.
        _continuousHapticRunning.store(true);
        _vibrationCoroutine = StartRoutine(Vibrate());
        return;
    }
    // One worker at a time: a request while one is on its way is already covered by it.
    if (_workerBusy.load()) return;
    // With _workerBusy false the old worker has already left the lock, so joining it while holding
    // _object cannot deadlock. The join is needed because assigning to a joinable std::thread
    // terminates the program.
    if (_worker.joinable()) _worker.join();
    _startRequested = true;
    _workerBusy.store(true);
    // The settings are read here, so the worker touches only the haptics library.
    const ContinuousSettings settings{_lunavexConfig->ConfigContinuousHapticIntensity(),
                                      _lunavexConfig->ConfigContinuousHapticSharpness(),
                                      _lunavexConfig->ConfigContinuousHapticDuration()};
    platform::Haptics& haptics = platform::Haptics::Get();  // on the main thread, which owns the world
    _worker = std::thread([this, settings, &haptics] { RunWorker(settings, haptics); });
}

void ASMRController::RunWorker(ContinuousSettings settings, platform::Haptics& haptics) {
    {
        const std::lock_guard lock(_object);
        // A stop may have come between the thread's start and this lock; the cleared request then
        // keeps the buzz from starting after it.
        if (_startRequested && !_continuousHapticRunning.load()) {
            _continuousHapticRunning.store(true);
            haptics.Continuous(settings.intensity, settings.sharpness, settings.duration);
        }
        _startRequested = false;
    }
    _workerBusy.store(false);
}

void ASMRController::StopContinuousHaptic() {
    // Holding the lock puts StopContinuous either after the worker's Continuous call or before the
    // worker sees its withdrawn request, so no buzz slips in behind the stop.
    const std::lock_guard lock(_object);
    _continuousHapticRunning.store(false);
    _startRequested = false;
    if (_deviceContinuousHapticEligible) {
        platform::Haptics::Get().StopContinuous();
    }
    if (_vibrationCoroutine) {
        StopRoutine(_vibrationCoroutine);
        _vibrationCoroutine = {};
    }
}

void ASMRController::JoinWorker() {
    // A thread that joins itself gets an exception from std::thread, hence the id check.
    if (_worker.joinable() && _worker.get_id() != std::this_thread::get_id()) _worker.join();
}

engine::Routine ASMRController::Vibrate() {
    if (!_continuousHapticRunning.load()) co_return;
    const int skip = FramesSkip();
    int count = 0;
    for (;;) {
        // With a skip of 3, count reaches 3 after three frames, so the first tap comes then and
        // the next ones every third frame.
        if (count >= skip) {
            platform::Haptics::Get().LightImpact();
            if (!_continuousHapticRunning.load()) co_return;
            count = 0;
        }
        co_await engine::NextFrame();
        ++count;
    }
}

}  // namespace game::sound
