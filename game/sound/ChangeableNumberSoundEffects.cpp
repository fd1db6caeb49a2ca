/*
 * On start, ties the number component on its own object to the tagged feedback controller, so that
 * OneTicEvent calls SetCristallsEffects; on destroy it takes that listener off again.
 */
#include "game/sound/ChangeableNumberSoundEffects.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/sound/ASMRController.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"

namespace game::sound {

void ChangeableNumberSoundEffects::Start() {
    auto* number = GetComponent<packages::screens::DynamicChangeableNumber>();
    engine::SceneObject* feedback = engine::FindWithTag(FeedbackTag);
    auto* asmr = feedback ? feedback->GetComponent<ASMRController>() : nullptr;
    if (number == nullptr || asmr == nullptr) {
        engine::Log::Warning(engine::Cat("ChangeableNumberSoundEffects on ", Object().Name(), ": no counter or no \"ASMRController\""));
        return;
    }
    // The listener holds a Ref and asks it again at each event, so a controller that no longer
    // resolves is skipped.
    const engine::Ref<ASMRController> target(asmr);
    _subscribed = number;
    _listener = number->OneTicEvent().AddListener([target] {
        if (auto* controller = target.Get()) controller->SetCristallsEffects();
    });
}

void ChangeableNumberSoundEffects::OnDestroy() {
    // When Start gave up early, _subscribed was not set and there is nothing to remove.
    if (auto* number = _subscribed.Get()) number->OneTicEvent().RemoveListener(_listener);
}

}  // namespace game::sound
