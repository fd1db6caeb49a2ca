#pragma once
// The autoplay bot: plays levels through pointer input only, as a player would (a tap on the consent
// screen's Play and on the start screen, press, hold, release, a tap on the aim bar), reading the
// scene to decide how long to hold. Prints a line per level and a total, and asks the program to quit
// after the given number of levels.
#include <functional>
#include <ostream>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/app/LandingPlanner.h"

namespace game::level {
class GameManager;
}

namespace game::app {

struct AutoplayResult {
    int level = 0;
    bool won = false;
    int diamonds = 0;
    int frames = 0;
    int tries = 0;
};

struct AutoplayTotals {
    int won = 0;
    int failed = 0;
    int diamonds = 0;
};

class AutoplayBot final : public engine::Subsystem {
public:
    static constexpr int MaxTries = 6;
    static constexpr int MaxFramesPerTry = 60 * 90;

    AutoplayBot(int levels, std::ostream& out) : _levels(levels), _out(out) {}

    void OnEndFrame() override;

    const AutoplayTotals& Totals() const { return _totals; }
    bool Done() const { return _done; }

private:
    enum class Phase { WaitReady, Holding, Falling, FinishHolding, WaitAim, Tapped, Over };

    // Taps through the consent and start screens; true while it is busy with them.
    bool PassScreens();
    void BeginTry(level::GameManager& manager);
    void Play();
    void PlayFinish();
    void EndTry(bool won);
    Terrain ReadTerrain(float clearance) const;
    void Down(engine::Vec2 at);
    void Up();
    bool HeroResting();

    int _levels;
    std::ostream& _out;
    engine::Ref<level::GameManager> _manager;
    Phase _phase = Phase::WaitReady;
    int _tries = 0;
    int _frames = 0;
    int _levelFrames = 0;
    int _stillFrames = 0;
    int _stallFrames = 0;
    float _lastLong = 0;
    float _targetLong = 0;
    int _reward = -1;
    bool _failed = false;
    bool _done = false;
    int _recorded = 0;
    bool _pointerDown = false;
    bool _tapping = false;
    engine::Vec2 _pointerAt;
    AutoplayTotals _totals;
};

}  // namespace game::app
