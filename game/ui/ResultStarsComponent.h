#pragma once
// The final screen's stars: the level's stored stars light up, then the three stars animate one after
// the other, each earned one with its sound.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/animation/AnimatorHash.h"
#include "engine/ui/Image.h"

namespace game::sound {
class ResultStarsSoundController;
}

namespace game::ui {

class ResultStarsComponent final : public engine::Behaviour {
public:
    static constexpr int StartFirstStarAnimation = engine::AnimatorHash("StartFirstStarAnimation");
    static constexpr int StartSecondStarAnimation = engine::AnimatorHash("StartSecondStarAnimation");
    static constexpr int StartThirdStarAnimation = engine::AnimatorHash("StartThirdStarAnimation");

    void Start() override;

    // Set by the scene.
    engine::Ref<engine::ui::Image> firstStar;
    engine::Ref<engine::ui::Image> secondStar;
    engine::Ref<engine::ui::Image> lastStar;
    std::optional<engine::ui::Sprite> templateActiveStarSprite;
    float starAnimationDelay = 0.3f;

private:
    void ShowStar(engine::ui::Image* star);
    engine::Routine AnimateStars();
    void AnimateStar(const engine::Ref<engine::ui::Image>& star, int trigger, int clip);

    engine::Ref<sound::ResultStarsSoundController> _resultStarsSoundController;
};

}  // namespace game::ui
