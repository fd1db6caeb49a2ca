/*
 * Lights the earned stars at once in Start and leaves the animations to a routine. The two halves
 * meet in ResultStarsInfo: ShowStar sets the flag on an earned star, and AnimateStar reads it
 * later to decide on the sound, so the lighting comes before the routine starts.
 */
#include "game/ui/ResultStarsComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/animation/Animator.h"
#include "game/sound/ResultStarsSoundController.h"
#include "game/ui/ResultStarsInfo.h"
#include "game/ui/ResultStarsWrapper.h"

namespace game::ui {

void ResultStarsComponent::Start() {
    const int stars = ResultStarsWrapper::GetResultLevelStars();
    // A stored value outside 1 to 3 lights nothing; with 2, the first and second star light up and
    // the last keeps its authored look.
    if (stars >= 1 && stars <= 3) {
        ShowStar(firstStar.Get());
        if (stars >= 2) ShowStar(secondStar.Get());
        if (stars == 3) ShowStar(lastStar.Get());
    }
    StartRoutine(AnimateStars());
    // The routine needs this only after its first wait, which is why it can be fetched after the
    // start.
    _resultStarsSoundController = GetComponent<sound::ResultStarsSoundController>();
}

void ResultStarsComponent::ShowStar(engine::ui::Image* star) {
    if (star == nullptr) return;
    if (templateActiveStarSprite) star->sprite = *templateActiveStarSprite;
    engine::SceneObject& object = star->Object();
    if (auto* trail = object.GetComponent<engine::TrailRenderer>()) trail->SetEnabled(true);
    if (auto* particles = object.GetComponent<engine::ParticleSystem>()) particles->Play();
    object.SetLocalScale({1, 1, 1});
    if (auto* info = object.GetComponent<ResultStarsInfo>()) info->StarIsActive(true);
}

void ResultStarsComponent::AnimateStar(const engine::Ref<engine::ui::Image>& star, int trigger, int clip) {
    const engine::ui::Image* image = star.Get();
    if (image == nullptr) return;
    if (auto* animator = image->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
    const auto* info = image->GetComponent<ResultStarsInfo>();
    // An unearned star has already had its trigger above, so it animates too; only the sound is
    // withheld.
    if (info == nullptr || !info->StarIsActive()) return;
    if (auto* sound = _resultStarsSoundController.Get()) sound->PlayStar(clip);
}

engine::Routine ResultStarsComponent::AnimateStars() {
    // The first star waits as well: with the default 0.3 the triggers come about 0.3, 0.6 and 0.9
    // seconds after the start.
    co_await engine::Seconds(starAnimationDelay);
    AnimateStar(firstStar, StartFirstStarAnimation, 0);
    co_await engine::Seconds(starAnimationDelay);
    AnimateStar(secondStar, StartSecondStarAnimation, 1);
    co_await engine::Seconds(starAnimationDelay);
    AnimateStar(lastStar, StartThirdStarAnimation, 2);
}

}  // namespace game::ui
