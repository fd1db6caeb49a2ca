#pragma once
// What the autoplay bot does on the daily-missions screen and in the chest room, decided from what is
// on the screen: it claims every prize whose claim button shows, then closes the missions; it opens the
// chests a key opens (those without the ad mark), then goes on by continue, or by no-thanks when the keys
// are gone. Each frame it names the button to tap, or none while an opening or a claim plays out.
#include "engine/core/SceneObject.h"

namespace game::app {

class RewardsPlayer {
public:
    static constexpr int ClaimFrames = 70;    // a claim's diamonds fly home
    static constexpr int OpeningFrames = 50;  // a chest opens and pays

    engine::SceneObject* Missions(engine::SceneObject& screen);
    engine::SceneObject* ChestRoom(engine::SceneObject& room);
    void Reset() { _wait = 0; }

private:
    int _wait = 0;
};

}  // namespace game::app
