#pragma once
// A finale on flat ground ahead of the real hero and blade, with the aim panel, and a driver that
// plays it as the bot does: grows blades towards it, taps the aim panel when the arrow stands up (or at
// a given angle), and records every reward the level controller is sent.
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/app/FinalePlayer.h"
#include "game/content/FinishAimPanel.h"
#include "game/finish/ThrowingFinishAim.h"
#include "game/hero/Control.h"
#include "game/level/GameManager.h"
#include "tests/game/level/FlowScene.h"

namespace tests {

inline constexpr float FinaleX = 6;

inline game::testing::Game FinaleGame(const engine::Template& piece, const std::function<void()>& more = {}) {
    return FlowGame([&piece, more] {
        game::content::FinishAimPanel();
        engine::Instantiate(piece, {FinaleX, 0, 0}, engine::Quat::Identity());
        if (more) more();
    });
}

struct FinaleRun {
    std::vector<int> rewards;
    bool failed = false;
    int frames = 0;
};

// Plays until the level ends or `maxFrames` pass. With `aimAt` set, the arrow is tapped when it reads
// that angle (degrees, −60 to 60) instead of straight up.
inline FinaleRun PlayFinale(game::testing::Game& game, float bladeFrames, int maxFrames,
                                const float* aimAt = nullptr, int keepFrames = 90) {
    FinaleRun run;
    game.Step(2);
    auto* manager = game.Find<game::level::GameManager>();
    manager->finished.AddListener([&run](int reward) { run.rewards.push_back(reward); });
    manager->failed.AddListener([&run] { run.failed = true; });
    game::app::FinalePlayer player;
    int still = 0;
    int after = -1;
    for (; run.frames < maxFrames; ++run.frames) {
        if (!run.rewards.empty() || run.failed) {
            if (++after >= keepFrames) break;  // a little longer, to see no second reward comes
            game.Step(1);
            continue;
        }
        auto* aim = game::finish::FindAimPanel();
        if (aim != nullptr && aim->Active() && aimAt != nullptr) {
            float z = aim->_arrowObject->LocalEulerAngles().z;
            if (z > 180) z -= 360;
            if (std::abs(z - *aimAt) < 3) {
                const engine::Rect r = aim->GetComponent<engine::ui::RectTransform>()->ScreenRect();
                game.Harness().Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
            } else {
                game.Step(1);
            }
            continue;
        }
        const game::app::FinaleMove move = player.Next();
        if (move.kind == game::app::FinaleMove::Kind::Tap) {
            game.Harness().Tap(move.at);
            continue;
        }
        if (move.kind == game::app::FinaleMove::Kind::Wait) {
            game.Step(1);
            continue;
        }
        auto* hero = game::level::Control::Instance.Get();
        const bool resting = hero != nullptr && hero->Enabled() && hero->Floored() && hero->CanTapToGrow &&
                             !hero->IsGrowing() && hero->Object().Parent() == nullptr;
        still = resting ? still + 1 : 0;
        if (still > 12 && bladeFrames > 0) {
            game.HoldFor(static_cast<int>(bladeFrames)).Release();
            still = 0;
            continue;
        }
        game.Step(1);
    }
    return run;
}

}  // namespace tests
