#pragma once
// The autoplay bot: plays levels through pointer input only, as a player would (a tap on the consent
// screen's Play, then press, hold and release, the first press landing on the start screen, a tap on
// the aim bar when its handle passes the centre, and a random card from the shop before a level when the
// diamonds cover it), deciding from what is on the screen: where the hero, its blade, the ground, the
// hazards, the ready marker and the aim handle are, and which screen shows. Retries a failed level as a player does, never reloads one itself, and gives up the run on a
// level it cannot win or that does not end. Prints a line per level and the totals, including how many
// levels it won at the first try, and asks the program to quit once the last level's advance is stored.
#include <ostream>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/app/LandingPlanner.h"
#include "game/app/FinalePlayer.h"
#include "game/app/RewardsPlayer.h"
#include "game/app/ShopPlayer.h"
#include "game/app/StartShopPlayer.h"

namespace game::level {
class GameManager;
}
namespace game::finish {
class FinalAimTask;
}
namespace packages::screens {
class LunaVexScreensManager;
}

namespace game::app {

struct AutoplayTotals {
    int won = 0;
    int failed = 0;
    int diamonds = 0;
    int firstTryWins = 0;
};

class AutoplayBot final : public engine::Subsystem {
public:
    static constexpr int MaxTries = 6;
    // Simulated seconds a try may take before the level counts as one that never ends.
    static constexpr double MaxSecondsPerTry = 90;
    // The blade grown at the finish: long enough that a centred throw reaches the top reward.
    static constexpr float FinalBlade = 48;

    AutoplayBot(int levels, std::ostream& out) : _levels(levels), _out(out) {}

    void OnEndFrame() override;

    const AutoplayTotals& Totals() const { return _totals; }
    bool Done() const { return _done; }

private:
    enum class Phase { WaitReady, Holding, Falling, FinishHolding, WaitAim, Tapped, Over };

    // Taps through the consent screen; true while it is busy with it.
    bool PassScreens();
    void BeginTry();
    void Play();
    void PlayFinish();
    void Aim();
    void Won(int diamonds);
    void GiveUp(const std::string& why);
    void Finish(int exitCode);
    Terrain ReadTerrain(float clearance) const;
    // The reward screens between levels: claims the daily bonus, opens the chest boxes (for a rewarded ad
    // when one can be watched) and takes the bonus-level offer; true while one of them is up.
    bool PassRewards(const packages::screens::LunaVexScreensManager* screens);
    bool PassChestBox(engine::SceneObject* box);
    // Taps a button that plays a rewarded ad, a few times at most and one ad at a time.
    bool TapRewarded(engine::SceneObject* screen, std::string_view button);
    bool GivesUpReward() const;
    // Taps a visible, interactable button under a screen root: press now, release on the next call.
    // False when there is nothing to tap.
    bool TapButton(engine::SceneObject* root, std::string_view name);
    bool TapObject(engine::SceneObject* object);
    // The native shop of a shop level, played by the shop player's choices.
    void PlayShop();
    // On the start screen before the first hold: a look into the shop, buying a random card when the
    // diamonds cover it. True while it is busy there.
    bool PlayStartShop();
    // True while the missions screen or the chest room is up: the bot plays them instead.
    bool PlayRewards();
    void Down(engine::Vec2 at);
    void Up();
    bool HeroReady();
    float BladeLength() const;
    // True when a finale decided this frame.
    bool PlayFinale();
    // A hold grows the blade from the length seen now; it is done once the blade reaches `target` or has
    // stopped growing for a while.
    void StartHold();
    bool HoldDone(float target);

    int _levels;
    std::ostream& _out;
    engine::Ref<level::GameManager> _scene;  // which load of the level the current try plays
    // What the bot looks at, found once per load of the level.
    engine::Ref<engine::SceneObject> _hero;
    engine::Ref<engine::SceneObject> _marker;
    engine::Ref<engine::SceneObject> _shaft;
    engine::Ref<engine::SceneObject> _finishZone;
    engine::Ref<packages::screens::LunaVexScreensManager> _screens;
    engine::Ref<engine::SceneObject> _bonus;
    // Rewarded-ad taps on the reward screen shown now, and since when it waits for one to load.
    int _rewardTaps = 0;
    double _rewardWaitStart = -1;
    double _rewardTapTime = -1e9;
    engine::Ref<finish::FinalAimTask> _aim;
    // The screens outlive a level: a final or fail screen counts once it came up during this try.
    bool _screensClear = false;
    // The reward the final screen shows, heard from the level as it sends it there.
    int _reward = 0;
    engine::Subscription _rewardHeard;
    Phase _phase = Phase::WaitReady;
    int _tries = 0;
    int _levelFrames = 0;
    double _tryStart = 0;
    int _stillFrames = 0;
    int _markerFrames = 0;
    int _stallFrames = 0;
    float _lastLong = 0;
    double _growthStart = -1;
    float _growthStartLong = 0;
    float _targetLong = 0;
    engine::Vec3 _lastHero{};
    engine::Vec3 _markerSpot{};
    float _lastHandle = 0;
    bool _handleSeen = false;
    float _aimForce = 0;
    bool _done = false;
    bool _quitOnNextLevel = false;
    int _recorded = 0;
    bool _pointerDown = false;
    bool _tapping = false;
    engine::Vec2 _pointerAt;
    AutoplayTotals _totals;
    FinalePlayer _finale;
    ShopPlayer _shop;
    StartShopPlayer _startShop;
    RewardsPlayer _rewards;
    std::string _finishName;
};

}  // namespace game::app
