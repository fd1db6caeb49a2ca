/*
 * Start gathers the hostage's parts and hands itself to the nearest cage above, which can then
 * call Release and StartAnimation. Each of those runs its effects once, guarded by its own flag,
 * and neither needs the other to have run. A missing sound, note or particle system is skipped and
 * the rest goes on.
 */
#include "game/obstacles/HostageMono.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/animation/Animator.h"
#include "game/sound/HostagesSoundController.h"
#include "game/ui/ScreenNote.h"
#include "packages/screens/missions/IMissionsContainer.h"

namespace game::obstacles {

void HostageMono::Start() {
    _animator = GetComponent<engine::Animator>();
    _particle = GetComponentInChildren<engine::ParticleSystem>(true);
    Object().Rotate({0, engine::Random::Range(0.0f, MaxTurn), 0}, true);
    if (engine::SceneObject* holder = engine::FindWithTag(SoundController)) {
        _soundController = holder->GetComponent<sound::HostagesSoundController>();
    }
    for (engine::SceneObject* at = Object().Parent(); at != nullptr; at = at->Parent()) {
        // CageAnimationEvent is a plain interface, not a component, so each component is tested by
        // a cast; the first match, nearest to the hostage, wins.
        for (int i = 0; i < at->ComponentCount(); ++i) {
            if (auto* cage = dynamic_cast<CageAnimationEvent*>(&at->ComponentAt(i))) {
                cage->SetHostage(*this);
                return;
            }
        }
    }
    engine::Log::Error(engine::Cat("HostageMono on \"", Object().Name(), "\": no cage above it; it cannot be released"));
}

void HostageMono::Release() {
    if (_released) return;
    // Set before the effects, so a repeated event cannot count a second hostage towards the
    // missions.
    _released = true;
    if (engine::SceneObject* notes = engine::Find(ScreenNoteObjectName)) {
        if (auto* note = notes->GetComponent<ui::ScreenNote>()) note->SetRescuedNote();
    }
    if (auto* sound = _soundController.Get()) sound->PlaySound(ReleaseSound, ReleaseVolume);
    packages::screens::missions::ReportMissionProgress(packages::screens::missions::MissionType::ReleaseHostages, 1);
}

void HostageMono::StartAnimation() {
    if (_celebrating) return;
    _celebrating = true;
    if (auto* particle = _particle.Get()) particle->Play();
    StartRoutine(Celebrate());
}

engine::Routine HostageMono::Celebrate() {
    for (;;) {
        // The upper bound is excluded, so this picks 0 or 1, and the same value may come twice
        // running.
        if (auto* animator = _animator.Get()) animator->SetInteger(ReleaseAnimation, engine::Random::Range(0, 2));
        co_await engine::Seconds(1.0);
    }
}

}  // namespace game::obstacles
