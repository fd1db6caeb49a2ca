#include "game/app/AutoplayBot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/content/AimBar.h"
#include "game/content/SampleScene.h"
#include "game/finish/FinalAimTask.h"
#include "game/finish/FinishStart.h"
#include "game/hero/Control.h"
#include "game/level/GameManager.h"
#include "game/level/MapBuilder.h"
#include "packages/screens/BaseGameWrapper.h"

namespace game::app {

namespace {

// Shorter blades hardly move the hero.
constexpr float kMinBlade = 3;
// Longer blades than this turn slowly and drive into the floor; the later tries are more careful.
constexpr float kMaxBlade[AutoplayBot::MaxTries] = {34, 24, 16, 12, 28, 20};
// How far the hero keeps from fail boxes, per try; when nothing is safe at that distance, none is kept.
// A hero dropping next to spikes is caught by them up to about two units away.
constexpr float kHeroClearance[AutoplayBot::MaxTries] = {2.5f, 2.0f, 3.0f, 2.0f, 3.5f, 2.5f};
constexpr float kFinalBlade = 30;
constexpr float kAimWindow = 0.12f;
constexpr int kStillFramesNeeded = 12;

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

void AddBoxes(std::vector<Box2>& out, const char* tag, float clearance) {
    for (engine::SceneObject* object : engine::FindAllWithTag(tag)) {
        for (auto* box : object->GetComponents<engine::BoxCollider>()) {
            const engine::Vec3 half = box->Size() * 0.5f;
            engine::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
            for (int c = 0; c < 8; ++c) {
                const engine::Vec3 local = box->Center() + engine::Vec3{c & 1 ? half.x : -half.x, c & 2 ? half.y : -half.y,
                                                                        c & 4 ? half.z : -half.z};
                const engine::Vec3 w = object->TransformPoint(local);
                lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
                hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
            }
            // The hero is a body, not a point: it keeps clear of the box by its own size.
            out.push_back({{lo.x - clearance, lo.y - clearance}, {hi.x + clearance, hi.y + clearance}});
        }
    }
}

// The consent screen's Play, while the consent screen can be seen.
engine::SceneObject* VisibleConsentButton() {
    engine::SceneObject* consent = engine::Find("GDPR");
    if (consent == nullptr) return nullptr;
    if (const auto* group = consent->GetComponent<engine::ui::CanvasGroup>(); group == nullptr || group->alpha < 0.99f) return nullptr;
    engine::SceneObject* play = consent->FindDescendant("Button_Play");
    if (play == nullptr || !play->ActiveInHierarchy()) return nullptr;
    const auto* rect = play->GetComponent<engine::ui::RectTransform>();
    return rect != nullptr && rect->LaidOut() ? play : nullptr;
}

// The start screen is up while its invitation to tap is on screen.
bool StartScreenVisible() {
    const engine::SceneObject* invitation = engine::Find("TapToPlay");
    return invitation != nullptr && invitation->ActiveInHierarchy();
}

}  // namespace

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
    if (engine::SceneObject* play = VisibleConsentButton()) {
        const engine::Rect r = play->GetComponent<engine::ui::RectTransform>()->ScreenRect();
        Down({r.x + r.width / 2, r.y + r.height / 2});
        _tapping = true;
        return true;
    }
    if (StartScreenVisible()) {
        // Anywhere off the start screen's buttons starts the level.
        Down(PlayPoint());
        _tapping = true;
        return true;
    }
    return false;
}

void AutoplayBot::OnEndFrame() {
    if (_done) return;
    auto* manager = engine::FindObjectOfType<level::GameManager>();
    if (_pointerDown && !_tapping) {
        // A hold in progress goes on.
    } else if (PassScreens()) {
        return;
    }
    if (manager == nullptr) return;
    if (_manager.Get() != manager) BeginTry(*manager);
    ++_frames;
    ++_levelFrames;
    if (_phase == Phase::Over) return;
    if (_reward >= 0) {
        EndTry(true);
        return;
    }
    if (_failed || _levelFrames > MaxFramesPerTry) {
        if (!_failed) engine::Log::Warning(engine::Cat("Autoplay: level ", CurrentLevel(), " timed out; restarting it"));
        EndTry(false);
        return;
    }
    const auto* map = manager->GetComponent<level::MapBuilder>();
    if (map == nullptr || !map->MapBuilt()) return;
    const auto* zone = engine::FindObjectOfType<finish::FinishStart>();
    if (zone != nullptr && zone->Finished) {
        PlayFinish();
    } else {
        Play();
    }
}

void AutoplayBot::BeginTry(level::GameManager& manager) {
    _manager = &manager;
    ++_tries;
    _levelFrames = 0;
    _phase = Phase::WaitReady;
    _reward = -1;
    _failed = false;
    _stillFrames = 0;
    if (_pointerDown) Up();
    manager.finished.AddListener([this](int reward) { _reward = reward; });
    manager.failed.AddListener([this] { _failed = true; });
}

bool AutoplayBot::HeroResting() {
    auto* control = level::Control::Instance.Get();
    if (control == nullptr) return false;
    const auto* body = control->GetComponent<engine::RigidBody>();
    const bool still = body != nullptr && body->Velocity().Length() < 0.3f && control->Object().Parent() == nullptr;
    _stillFrames = still ? _stillFrames + 1 : 0;
    return _stillFrames >= kStillFramesNeeded && control->Floored() && control->CanTapToGrow && !control->IsGrowing();
}

Terrain AutoplayBot::ReadTerrain(float clearance) const {
    Terrain terrain;
    terrain.floorAt = [](float x) -> std::optional<float> {
        // The hero and its blade are not floor.
        std::optional<float> top;
        for (const engine::RaycastHit& hit : engine::Physics::RaycastAll({x, 300, 0}, engine::Vec3::Down(), 600)) {
            const engine::SceneObject* object = hit.Object();
            if (object == nullptr || object->CompareTag("Player")) continue;
            if (!top || hit.point.y > *top) top = hit.point.y;
        }
        return top;
    };
    AddBoxes(terrain.fail, "Fail", clearance);
    return terrain;
}

void AutoplayBot::Play() {
    auto* control = level::Control::Instance.Get();
    if (control == nullptr) return;
    switch (_phase) {
        case Phase::WaitReady:
        case Phase::Falling:
            if (!HeroResting()) return;
            {
                const engine::Vec3 hero = control->Object().Position();
                const int attempt = std::clamp(_tries - 1, 0, MaxTries - 1);
                const engine::Vec2 foot{hero.x, control->FloorY()};
                Landing plan = PlanBlade(ReadTerrain(kHeroClearance[attempt]), foot, kMinBlade, kMaxBlade[attempt]);
                if (!plan.safe) plan = PlanBlade(ReadTerrain(0), foot, kMinBlade, kMaxBlade[0]);
                _targetLong = plan.length;
            }
            _lastLong = control->CurrentLong;
            _stallFrames = 0;
            Down(PlayPoint());
            _phase = Phase::Holding;
            return;
        case Phase::Holding:
            _stallFrames = control->CurrentLong > _lastLong ? 0 : _stallFrames + 1;
            _lastLong = control->CurrentLong;
            if (control->CurrentLong + control->BladeSpeedRate() * 0.5f >= _targetLong || _stallFrames > 20) {
                Up();
                _stillFrames = 0;
                _phase = Phase::Falling;
            }
            return;
        default:
            _phase = Phase::WaitReady;
            return;
    }
}

void AutoplayBot::PlayFinish() {
    auto* control = level::Control::Instance.Get();
    if (control == nullptr) return;
    switch (_phase) {
        case Phase::WaitReady:
        case Phase::Falling:
        case Phase::Holding:
            if (_pointerDown) {
                Up();
                return;
            }
            if (!HeroResting()) return;
            _lastLong = control->CurrentLong;
            _stallFrames = 0;
            Down(PlayPoint());
            _phase = Phase::FinishHolding;
            return;
        case Phase::FinishHolding:
            _stallFrames = control->CurrentLong > _lastLong ? 0 : _stallFrames + 1;
            _lastLong = control->CurrentLong;
            if (control->CurrentLong >= kFinalBlade || _stallFrames > 20) {
                Up();
                _phase = Phase::WaitAim;
            }
            return;
        case Phase::WaitAim: {
            auto* aim = engine::FindObjectOfType<finish::FinalAimTask>();
            if (aim == nullptr || !aim->_handle) return;
            if (std::abs(aim->_handle->anchoredPosition.x) > aim->_maxXPoint * kAimWindow) return;
            Down(AimPoint());
            _phase = Phase::Tapped;
            return;
        }
        case Phase::Tapped:
            if (_pointerDown) Up();
            return;
        case Phase::Over: return;
    }
}

void AutoplayBot::EndTry(bool won) {
    if (_pointerDown) Up();
    _phase = Phase::Over;
    const int level = CurrentLevel();
    const bool last = won || _tries >= MaxTries;
    if (!last) {
        // The fail screen's stand-in restarts the level; a timed-out try is restarted here.
        if (!_failed) engine::Scenes().LoadScene(content::SampleSceneName);
        return;
    }
    AutoplayResult result{level, won, won ? _reward : 0, _levelFrames, _tries};
    _out << "autoplay: level " << result.level << " " << (won ? "won" : "failed") << ", diamonds " << result.diamonds
         << ", frames " << result.frames << ", tries " << result.tries << "\n";
    if (won) {
        ++_totals.won;
        _totals.diamonds += result.diamonds;
    } else {
        ++_totals.failed;
        // Given up: the next level comes as after a win, so the run goes on.
        if (auto* wrapper = engine::FindObjectOfType<packages::screens::BaseGameWrapper>()) wrapper->SetNextLevel();
        if (!_failed) engine::Scenes().LoadScene(content::SampleSceneName);
    }
    _tries = 0;
    if (++_recorded >= _levels) {
        _done = true;
        _out << "autoplay: levels won " << _totals.won << ", failed " << _totals.failed << ", diamonds " << _totals.diamonds
             << "\n";
        _out.flush();
        engine::Application::Quit(_totals.failed == 0 ? 0 : 1);
    }
}

}  // namespace game::app
