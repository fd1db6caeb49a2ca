#include "game/app/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/content/AimBar.h"
#include "game/finish/FinalAimTask.h"
#include "game/finish/FinishStart.h"
#include "game/level/GameManager.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/LunaVexScreensName.h"

namespace game::app {

namespace {

// Shorter blades hardly move the hero.
constexpr float kMinBlade = 3;
// Longer blades than this turn slowly and drive into the floor; the later tries are more careful.
constexpr float kMaxBlade[AutoplayBot::MaxTries] = {34, 24, 16, 12, 28, 20};
// How far the hero keeps from fail boxes, per try; when nothing is safe at that distance, none is kept.
// A hero dropping next to spikes is caught by them up to about two units away.
constexpr float kHeroClearance[AutoplayBot::MaxTries] = {2.5f, 2.0f, 3.0f, 2.0f, 3.5f, 2.5f};
constexpr int kStillFramesNeeded = 12;
// A player looks at the start screen a moment before the first hold, long enough for a pop-up that the
// level start brings (daily bonus, missions, bonus-level offer: about a second in) to come up; a level
// already started gets none.
constexpr int kStartScreenFrames = 80;
constexpr int kMarkerFramesNeeded = 90;
constexpr float kTrembleRadius = 0.3f;
constexpr int kStallFrames = 20;  // a blade that has not grown for this long has met a ceiling
constexpr float kStillDistance = 0.005f;  // per frame
constexpr float kFrameGrowth = 1;  // a unit a physics step: a frame bringing one at most, the targets allow for
constexpr float kZoneInset = 2;           // the finish zone begins this far into the finish
constexpr float kFloorSampleStep = 0.1f;  // finer than any gap or edge margin the planner checks

using packages::screens::LunaVexScreensManager;
using packages::screens::LunaVexScreensName;

constexpr const char* kNextButton = "Button_NextLevel";
constexpr const char* kNoThanksButton = "Button_NoThanks";
constexpr const char* kNextOptionButton = "Button_GetXNext";
constexpr const char* kTryAgainButton = "Button_TapToTryAgain";
constexpr const char* kBonusObject = "DailyBonusScreen";
// A player watches an ad for a reward a few times at most, and waits a little for one to load.
constexpr int kMaxRewardTaps = 2;
constexpr double kRewardWaitSeconds = 8;
// Long enough for a rewarded ad to play to its end.
constexpr double kAdSeconds = 20;

bool Shown(const engine::SceneObject* object) { return object != nullptr && object->ActiveInHierarchy(); }

bool Showing(const LunaVexScreensManager* screens, const char* name) {
    const engine::SceneObject* root = screens ? screens->Root(name) : nullptr;
    return root != nullptr && root->ActiveInHierarchy();
}

engine::Vec2 PlayPoint() {
    return {static_cast<float>(engine::Screen::Width()) * 0.5f, static_cast<float>(engine::Screen::Height()) * 0.7f};
}

engine::Vec2 AimPoint() {
    const float scale = static_cast<float>(engine::Screen::Width()) / 1080.0f;
    return {static_cast<float>(engine::Screen::Width()) * 0.5f, content::AimBarCentreY * scale};
}

int CurrentLevel() {
    auto* wrapper = engine::FindObjectOfType<packages::screens::BaseGameWrapper>();
    return wrapper ? wrapper->GetСurrentLevel() : 0;
}

// The hero moves in the road's plane (z = 0): what stands behind or in front of it is scenery to it.
constexpr float kHeroPlaneHalfDepth = 1.0f;

void AddBoxes(std::vector<Box2>& out, const char* tag, float clearance) {
    for (engine::SceneObject* object : engine::FindAllWithTag(tag)) {
        for (auto* box : object->GetComponents<engine::BoxCollider>()) {
            if (!box->Enabled()) continue;
            const engine::Vec3 half = box->Size() * 0.5f;
            engine::Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
            for (int c = 0; c < 8; ++c) {
                const engine::Vec3 local = box->Center() + engine::Vec3{c & 1 ? half.x : -half.x, c & 2 ? half.y : -half.y,
                                                                        c & 4 ? half.z : -half.z};
                const engine::Vec3 w = object->TransformPoint(local);
                lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
                hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
            }
            if (hi.z < -kHeroPlaneHalfDepth || lo.z > kHeroPlaneHalfDepth) continue;
            // The hero is a body, not a point: it keeps clear of the box by its own size.
            out.push_back({{lo.x - clearance, lo.y - clearance}, {hi.x + clearance, hi.y + clearance}});
        }
    }
}

// The consent screen's Play, while the consent screen can be seen.
engine::SceneObject* VisibleConsentButton() {
    engine::SceneObject* consent = engine::Find(LunaVexScreensName::GDPR);
    if (consent == nullptr) return nullptr;
    if (const auto* group = consent->GetComponent<engine::ui::CanvasGroup>(); group == nullptr || group->alpha < 0.99f) return nullptr;
    engine::SceneObject* play = consent->FindDescendant("Button_Play");
    if (play == nullptr || !play->ActiveInHierarchy()) return nullptr;
    const auto* rect = play->GetComponent<engine::ui::RectTransform>();
    return rect != nullptr && rect->LaidOut() ? play : nullptr;
}

}  // namespace

bool AutoplayBot::TapButton(engine::SceneObject* root, std::string_view name) {
    if (_pointerDown) {
        Up();
        return true;
    }
    return TapObject(VisibleDescendant(root, name));
}

bool AutoplayBot::TapObject(engine::SceneObject* object) {
    if (_pointerDown) {
        Up();
        return true;
    }
    if (object == nullptr || !object->ActiveInHierarchy()) return false;
    const auto* button = object->GetComponent<engine::ui::Button>();
    const auto* rect = object->GetComponent<engine::ui::RectTransform>();
    if (button == nullptr || rect == nullptr || !button->IsInteractable() || !Opaque(*object)) return false;
    const engine::Rect area = rect->ScreenRect();
    const engine::Vec2 centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    if (!rect->ContainsScreenPoint(centre)) return false;
    Down(centre);
    return true;
}

bool AutoplayBot::TapRewarded(engine::SceneObject* screen, std::string_view button) {
    const double now = engine::World::Require().Clock().unscaledTime;
    // One ad at a time: the next try only once the last one had time to play.
    if (_rewardTaps >= kMaxRewardTaps || now - _rewardTapTime < kAdSeconds) return false;
    if (!TapButton(screen, button)) return false;
    ++_rewardTaps;
    _rewardTapTime = now;
    return true;
}

bool AutoplayBot::GivesUpReward() const {
    // A player gives a reward up when no ad came to watch, or when the ads watched gave nothing.
    const double now = engine::World::Require().Clock().unscaledTime;
    if (_rewardTaps == 0) return now - _rewardWaitStart > kRewardWaitSeconds;
    return _rewardTaps >= kMaxRewardTaps && now - _rewardTapTime > kAdSeconds;
}

bool AutoplayBot::PassChestBox(engine::SceneObject* box) {
    if (TapButton(box, "Button_Next") || TapRewarded(box, "Button_GetPrize") || TapButton(box, "Button_OpenForFree")) return true;
    if (GivesUpReward()) TapButton(box, kNoThanksButton);
    return true;
}

bool AutoplayBot::PassRewards(const LunaVexScreensManager* screens) {
    if (!_bonus) _bonus = engine::Find(kBonusObject);
    engine::SceneObject* bonus = _bonus.Get();
    engine::SceneObject* calendar = bonus ? bonus->FindChild("Calendar") : nullptr;
    engine::SceneObject* dailyBox = bonus ? bonus->FindChild("DailyChestBox") : nullptr;
    engine::SceneObject* box = screens ? screens->Root(LunaVexScreensName::ChestBox) : nullptr;
    engine::SceneObject* vip = screens ? screens->Root(LunaVexScreensName::VipLevel) : nullptr;
    engine::SceneObject* shown = Shown(calendar) ? calendar : Shown(dailyBox) ? dailyBox : Shown(box) ? box : Shown(vip) ? vip : nullptr;
    if (shown == nullptr) {
        _rewardTaps = 0;
        _rewardTapTime = -1e9;
        _rewardWaitStart = -1;
        return false;
    }
    if (_rewardWaitStart < 0) _rewardWaitStart = engine::World::Require().Clock().unscaledTime;
    // A tap is a press and a release: the release comes first, whatever is tapped next.
    if (_pointerDown) {
        Up();
        return true;
    }
    if (shown == calendar) {
        TapButton(calendar, "Button_ClaimBonus");
    } else if (shown == vip) {
        // The offer shows one of its variants.
        for (int i = 0; i < vip->ChildCount(); ++i) {
            engine::SceneObject* variant = &vip->Child(i);
            if (!variant->ActiveSelf()) continue;
            if (!TapRewarded(variant, "Button_Claim") && GivesUpReward()) TapButton(variant, kNoThanksButton);
            break;
        }
    } else {
        PassChestBox(shown);
    }
    return true;
}

void AutoplayBot::Down(engine::Vec2 at) {
    if (auto* input = engine::Input::Get()) input->QueuePointer({engine::PointerPhase::Down, 0, at});
    _pointerDown = true;
    _pointerAt = at;
}

void AutoplayBot::Up() {
    if (auto* input = engine::Input::Get()) input->QueuePointer({engine::PointerPhase::Up, 0, _pointerAt});
    _pointerDown = false;
}

bool AutoplayBot::PassScreens() {
    // A tap is a press on one frame and the release on the next.
    if (_tapping) {
        Up();
        _tapping = false;
        return true;
    }
    if (_pointerDown) return false;  // a hold in progress goes on
    if (engine::SceneObject* play = VisibleConsentButton()) {
        const engine::Rect r = play->GetComponent<engine::ui::RectTransform>()->ScreenRect();
        Down({r.x + r.width / 2, r.y + r.height / 2});
        _tapping = true;
        return true;
    }
    // The start screen needs no tap of its own: the first press of the bot's first hold lands on it,
    // off its buttons, and starts the level, as a player's first hold does.
    return false;
}

void AutoplayBot::OnEndFrame() {
    if (_done) return;
    if (!_scene && VisibleConsentButton() != nullptr) {
        PassScreens();
        return;
    }
    if (!_scene) {
        // A new load of the level (the old one's objects are gone): the next level after a win, or the
        // same one again after a fail.
        auto* scene = engine::FindObjectOfType<level::GameManager>();
        if (scene == nullptr) return;
        if (_quitOnNextLevel) {
            Finish(0);
            return;
        }
        _scene = scene;
        BeginTry();
    }
    ++_levelFrames;
    if (PassScreens()) return;
    if (!_screens) {
        const engine::SceneObject* object = engine::Find(LunaVexScreensManager::ObjectName);
        _screens = object ? object->GetComponent<LunaVexScreensManager>() : nullptr;
    }
    if (PlayRewards()) return;
    const LunaVexScreensManager* screens = _screens.Get();
    if (PassRewards(screens)) return;
    const bool final = Showing(screens, LunaVexScreensName::Final);
    const bool fail = Showing(screens, LunaVexScreensName::Fail);
    if (!final && !fail) _screensClear = true;
    if (_phase != Phase::Over && _screensClear && final) {
        Won(_reward);
        return;
    }
    if (_phase == Phase::Over && final) {
        // A player goes on from the final screen without the ad: no thanks, or next.
        engine::SceneObject* root = screens->Root(LunaVexScreensName::Final);
        if (!TapButton(root, kNoThanksButton) && !TapButton(root, kNextOptionButton)) TapButton(root, kNextButton);
        return;
    }
    if (_phase != Phase::Over && _screensClear && fail) {
        if (_pointerDown) Up();
        _phase = Phase::Over;
        if (_tries >= MaxTries) GiveUp(engine::Cat("failed ", _tries, " tries"));
        return;
    }
    if (_phase == Phase::Over && fail) {
        // A player declines the continue offer and tries the level again from its start.
        engine::SceneObject* root = screens->Root(LunaVexScreensName::Fail);
        if (!TapButton(root, kNoThanksButton)) TapButton(root, kTryAgainButton);
        return;
    }
    if (_phase != Phase::Over && Showing(screens, LunaVexScreensName::NativeShop)) {
        PlayShop();
        return;
    }
    if (_phase == Phase::WaitReady && _levelFrames >= kStartScreenFrames && PlayStartShop()) return;
    const double now = engine::World::Require().Clock().time;
    if (now - _tryStart > MaxSecondsPerTry) {
        GiveUp(engine::Cat("did not end within ", MaxSecondsPerTry, " s of play"));
        return;
    }
    if (_phase == Phase::Over) return;
    if (_finishName.empty()) _finishName = FinishName();
    if (PlayFinale()) return;
    if (!_finishZone) {
        // The map, and with it the finish, is built on a later frame than the scene.
        if (const auto* zone = engine::FindObjectOfType<finish::FinishStart>()) _finishZone = &zone->Object();
    }
    const engine::SceneObject* hero = _hero.Get();
    const engine::SceneObject* zone = _finishZone.Get();
    if (hero != nullptr && zone != nullptr && hero->Position().x > zone->Position().x + kZoneInset) {
        PlayFinish();
    } else {
        Play();
    }
}

void AutoplayBot::PlayShop() {
    // Time in the shop is the player's own, not the level's.
    _tryStart += engine::World::Require().Clock().deltaTime;
    if (_pointerDown) {
        Up();
        return;
    }
    if (engine::SceneObject* root = _screens ? _screens->Root(LunaVexScreensName::NativeShop) : nullptr) {
        if (engine::SceneObject* button = _shop.Next(*root)) TapObject(button);
    }
}

bool AutoplayBot::PlayStartShop() {
    engine::SceneObject* start = _screens ? _screens->Root(LunaVexScreensName::Start) : nullptr;
    engine::SceneObject* shop = _screens ? _screens->Root(LunaVexScreensName::Shop) : nullptr;
    if (start == nullptr || shop == nullptr || (!_startShop.Busy() && !start->ActiveInHierarchy())) return false;
    _tryStart += engine::World::Require().Clock().deltaTime;  // the player's own time, as in the other shops
    if (_pointerDown) {
        Up();
        return true;
    }
    if (engine::SceneObject* button = _startShop.Next(*start, *shop)) TapObject(button);
    return _startShop.Busy();
}

bool AutoplayBot::PlayRewards() {
    LunaVexScreensManager* screens = _screens.Get();
    engine::SceneObject* missions = screens ? screens->Root(LunaVexScreensName::DailyMissions) : nullptr;
    engine::SceneObject* room = screens ? screens->Root(LunaVexScreensName::ChestRoom) : nullptr;
    const bool missionsUp = missions != nullptr && missions->ActiveInHierarchy();
    const bool roomUp = room != nullptr && room->ActiveInHierarchy();
    if (!missionsUp && !roomUp) return false;
    // Time on these screens is the player's own, not the level's.
    _tryStart += engine::World::Require().Clock().deltaTime;
    if (_pointerDown) {
        Up();
        return true;
    }
    if (engine::SceneObject* button = roomUp ? _rewards.ChestRoom(*room) : _rewards.Missions(*missions)) TapObject(button);
    return true;
}

void AutoplayBot::BeginTry() {
    ++_tries;
    _levelFrames = 0;
    _tryStart = engine::World::Require().Clock().time;
    _phase = Phase::WaitReady;
    _stillFrames = 0;
    _markerFrames = 0;
    _handleSeen = false;
    _aimForce = 0;
    if (_pointerDown) Up();
    _hero = engine::Find("Hero");
    _marker = engine::Find("ParticleCube2", true);  // shown and hidden as the hero stands ready or not
    const engine::SceneObject* stick = engine::Find("Stick");
    _shaft = stick ? stick->FindChild("mid") : nullptr;
    _finishZone = nullptr;
    _screens = nullptr;
    _bonus = nullptr;
    _finishName.clear();
    _finale.Reset();
    _shop.Reset();
    _startShop.Reset();
    _rewards.Reset();
    _screensClear = false;
    _aim = engine::FindObjectOfType<finish::FinalAimTask>(true);
    _reward = 0;
    if (auto* manager = _scene.Get()) _rewardHeard = manager->finished.Subscribe([this](int reward) { _reward = reward; });
}

bool AutoplayBot::HeroReady() {
    // Ready is what the screen shows: the hero standing still with the ready marker at its feet.
    const engine::SceneObject* hero = _hero.Get();
    if (hero == nullptr) return false;
    const engine::Vec3 position = hero->Position();
    _stillFrames = engine::Distance(position, _lastHero) < kStillDistance ? _stillFrames + 1 : 0;
    const engine::SceneObject* shown = _marker.Get();
    _markerFrames = shown != nullptr && shown->ActiveInHierarchy() ? _markerFrames + 1 : 0;
    // Trembling stays on one spot; a hero carried away by a moving floor is not ready yet.
    if (_markerFrames <= 1 || engine::Distance(position, _markerSpot) > kTrembleRadius) {
        _markerSpot = position;
        if (_markerFrames > 1) _markerFrames = 1;
    }
    _lastHero = position;
    const engine::SceneObject* marker = _marker.Get();
    // A hero that keeps trembling on its spot is ready too once the marker has shown for a while.
    const bool settled = _stillFrames >= kStillFramesNeeded || _markerFrames >= kMarkerFramesNeeded;
    return settled && marker != nullptr && marker->ActiveInHierarchy();
}

float AutoplayBot::BladeLength() const {
    // The visible shaft is scaled to the blade's length.
    const engine::SceneObject* shaft = _shaft.Get();
    return shaft ? shaft->LocalScale().y : 0;
}

Terrain AutoplayBot::ReadTerrain(float clearance) const {
    Terrain terrain;
    // The ground is sampled once per plan, every kFloorSampleStep along x, as the planner first asks
    // for it: the planner asks tens of thousands of times, for the same few hundred places.
    auto samples = std::make_shared<std::unordered_map<long, std::optional<float>>>();
    terrain.floorAt = [samples](float x) -> std::optional<float> {
        const long cell = std::lround(x / kFloorSampleStep);
        if (const auto known = samples->find(cell); known != samples->end()) return known->second;
        // The hero and its blade are not floor.
        std::optional<float> top;
        const float sampleX = static_cast<float>(cell) * kFloorSampleStep;
        for (const engine::RaycastHit& hit : engine::Physics::RaycastAll({sampleX, 300, 0}, engine::Vec3::Down(), 600)) {
            const engine::SceneObject* object = hit.Object();
            if (object == nullptr || object->CompareTag("Player")) continue;
            if (!top || hit.point.y > *top) top = hit.point.y;
        }
        samples->emplace(cell, top);
        return top;
    };
    AddBoxes(terrain.fail, "Fail", clearance);
    AddBoxes(terrain.fail, "PowerObstacle", clearance);  // it knocks the hero back, and that fails too
    return terrain;
}

void AutoplayBot::Play() {
    switch (_phase) {
        case Phase::WaitReady:
        case Phase::Falling:
            if (!HeroReady() || _levelFrames < kStartScreenFrames) return;
            {
                // The hero's origin is just above its feet, which stand on the floor.
                const engine::Vec3 hero = _hero->Position();
                const int attempt = std::clamp(_tries - 1, 0, MaxTries - 1);
                const engine::Vec2 foot{hero.x, hero.y};
                // A finale ahead may want a shorter blade than the road does.
                const float cap = _finale.BladeCap();
                const auto capped = [cap](float length) { return cap > 0 ? std::min(cap, length) : length; };
                Landing plan = PlanBlade(ReadTerrain(kHeroClearance[attempt]), foot, kMinBlade, capped(kMaxBlade[attempt]));
                if (!plan.safe) plan = PlanBlade(ReadTerrain(0), foot, kMinBlade, capped(kMaxBlade[0]));
                _targetLong = plan.length;
            }
            StartHold();
            _phase = Phase::Holding;
            return;
        case Phase::Holding: {
            if (HoldDone(_targetLong - 0.5f)) {
                Up();
                _stillFrames = 0;
                _markerFrames = 0;
                _phase = Phase::Falling;
            }
            return;
        }
        default:
            _phase = Phase::WaitReady;
            return;
    }
}

void AutoplayBot::StartHold() {
    _lastLong = BladeLength();
    _stallFrames = 0;
    _growthStart = -1;
    Down(PlayPoint());
}

bool AutoplayBot::HoldDone(float target) {
    // A blade that stops growing has met a ceiling: let it fall as it is.
    const float length = BladeLength();
    const auto& clock = engine::World::Require().Clock();
    // The rate is measured from the press's restart of the shaft, which first shows the last blade.
    if (_growthStart < 0 || length < _lastLong) {
        _growthStart = clock.unscaledTime;
        _growthStartLong = length;
    }
    _stallFrames = length > _lastLong ? 0 : _stallFrames + 1;
    _lastLong = length;
    // The release takes effect on the next frame, whose growth comes first: on a slow device that is
    // several units, so the bot lets go that much early, judging by how fast the blade has grown.
    const double grown = clock.unscaledTime - _growthStart;
    const float next = grown > 0 ? static_cast<float>((length - _growthStartLong) / grown) * clock.unscaledDeltaTime : 0;
    return length + std::max(0.0f, next - kFrameGrowth) >= target || _stallFrames > kStallFrames;
}

void AutoplayBot::PlayFinish() {
    switch (_phase) {
        case Phase::WaitReady:
        case Phase::Falling:
        case Phase::Holding:
            if (_pointerDown) {
                Up();
                return;
            }
            if (!HeroReady()) return;
            StartHold();
            _phase = Phase::FinishHolding;
            return;
        case Phase::FinishHolding: {
            if (HoldDone(FinalBlade)) {
                Up();
                _phase = Phase::WaitAim;
            }
            return;
        }
        case Phase::WaitAim: Aim(); return;
        case Phase::Tapped: {
            if (_pointerDown) Up();
            // The handle stays where the tap stopped it: its distance from the centre is the force.
            const finish::FinalAimTask* aim = _aim.Get();
            if (aim != nullptr && aim->_handle && aim->_maxXPoint > 0 && !aim->Object().ActiveInHierarchy() && _aimForce == 0) {
                _aimForce = 100 - std::abs(aim->_handle->anchoredPosition.x) / aim->_maxXPoint * 100;
            }
            return;
        }
        case Phase::Over: return;
    }
}

void AutoplayBot::Aim() {
    const finish::FinalAimTask* aim = _aim.Get();
    if (aim == nullptr || !aim->Object().ActiveInHierarchy() || !aim->_handle) return;
    const float x = aim->_handle->anchoredPosition.x;
    const float step = x - _lastHandle;
    const bool seen = _handleSeen;
    _lastHandle = x;
    _handleSeen = true;
    if (!seen || step == 0) return;
    // The tap lands a frame after it is given: press when the handle will then be closest to the centre.
    const float next = x + step;
    if (std::abs(next) > std::abs(step) * 0.5f) return;
    Down(AimPoint());
    _phase = Phase::Tapped;
}

bool AutoplayBot::PlayFinale() {
    const FinaleMove move = _finale.Next();
    switch (move.kind) {
        case FinaleMove::Kind::Play: return false;
        case FinaleMove::Kind::Wait:
            if (_pointerDown) Up();
            return true;
        case FinaleMove::Kind::Tap:
            // Down this frame, up the next.
            if (_pointerDown) {
                Up();
            } else {
                Down(move.at);
            }
            return true;
    }
    return false;
}

void AutoplayBot::Won(int diamonds) {
    if (_pointerDown) Up();
    _phase = Phase::Over;
    char force[16];
    std::snprintf(force, sizeof force, "%.1f", static_cast<double>(_aimForce));
    _out << "autoplay: level " << CurrentLevel() << " won, diamonds " << diamonds << ", aim force " << force
         << ", frames " << _levelFrames << ", tries " << _tries << ", finish " << (_finishName.empty() ? "-" : _finishName)
         << "\n";
    ++_totals.won;
    _totals.diamonds += diamonds;
    if (_tries == 1) ++_totals.firstTryWins;
    _tries = 0;
    // The final screen stores the advance and brings the next level; the run ends once it is there.
    if (++_recorded >= _levels) _quitOnNextLevel = true;
}

void AutoplayBot::GiveUp(const std::string& why) {
    if (_pointerDown) Up();
    _phase = Phase::Over;
    _out << "autoplay: level " << CurrentLevel() << " failed: " << why << ", frames " << _levelFrames << ", tries "
         << _tries << "\n";
    ++_totals.failed;
    // A player cannot skip a level: the run ends here.
    Finish(1);
}

void AutoplayBot::Finish(int exitCode) {
    _done = true;
    const int played = _totals.won + _totals.failed;
    _out << "autoplay: levels won " << _totals.won << ", failed " << _totals.failed << ", diamonds " << _totals.diamonds
         << "\n";
    _out << "autoplay: won at the first try " << _totals.firstTryWins << " of " << played << "\n";
    _out.flush();
    engine::Application::Quit(exitCode);
}

}  // namespace game::app
