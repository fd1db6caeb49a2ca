#include "game/cutting/emojiHandler.h"

#include "engine/render/animation/Animator.h"

namespace game::level {

void emojiHandler::SetEmoji(int current, int max) {
    // The real share left, not a whole-number quotient that is only ever 0 or 1.
    const long long percentLeft = max == 0 ? 0 : static_cast<long long>(current) * 100 / max;
    const bool fewLeft = percentLeft <= MostlyLeftPercent;
    if (auto* first = _steck1.Get()) first->SetActive(!fewLeft);
    if (auto* second = _steck2.Get()) second->SetActive(fewLeft);
    if (auto* anim = _anim.Get()) anim->SetTrigger("SetSmile");
}

}  // namespace game::level
