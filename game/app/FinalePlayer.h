#pragma once
// What the autoplay bot does at a finale finish, decided from what is on screen: the aim panel's
// arrow, the ferris wheel's boxes, the edge of the abyss. Each frame it says whether the normal play goes
// on, the bot should keep its finger off, or it should tap (down this frame, up the next) at a point.
#include <string>

#include "engine/core/Math.h"

namespace game::app {

struct FinaleMove {
    enum class Kind { Play, Wait, Tap };
    Kind kind = Kind::Play;
    engine::Vec2 at{};
};

class FinalePlayer {
public:
    FinaleMove Next();
    // The longest blade worth growing now (0: no limit): a catapult throws whatever blade it takes, and a
    // long one spins into the ground.
    float BladeCap() const;
    void Reset() { _waitFrames = 0; }

private:
    int _waitFrames = 0;
};

// The finish template the level ended its map with ("" before the map is built).
std::string FinishName();

}  // namespace game::app
