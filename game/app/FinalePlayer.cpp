#include "game/app/FinalePlayer.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/finish/FerrisWheelFinish.h"
#include "game/finish/ThrowingFinish.h"
#include "game/finish/ThrowingFinishAim.h"
#include "game/level/MapBuilder.h"
#include "game/level/MapSegment.h"

namespace game::app {

namespace {

// The arrow is tapped this close to straight up (degrees): at the swing's speed that is a frame or two.
constexpr float kArrowWindow = 4;
// How close to the ferris wheel's finish point the hero counts as taken there.
constexpr float kFerrisReach = 3;
constexpr int kRetryFrames = 30;

engine::Vec2 Centre(const engine::ui::RectTransform& rect) {
    const engine::Rect r = rect.ScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

}  // namespace

FinaleMove FinalePlayer::Next() {
    if (auto* aim = finish::FindAimPanel(); aim != nullptr && aim->Active() && aim->Object().ActiveInHierarchy()) {
        const auto* rect = aim->GetComponent<engine::ui::RectTransform>();
        if (rect == nullptr || !aim->_arrowObject) return {FinaleMove::Kind::Wait};
        float z = aim->_arrowObject->LocalEulerAngles().z;
        if (z > 180) z -= 360;
        if (std::abs(z) > kArrowWindow) return {FinaleMove::Kind::Wait};
        return {FinaleMove::Kind::Tap, Centre(*rect)};
    }
    if (const auto* ferris = engine::FindObjectOfType<finish::FerrisWheelFinish>(); ferris != nullptr && ferris->_finishPoint) {
        // At the wheel the hero is lifted by a blade that grows by itself; once it stands full length, one
        // press on the play area tips it into the wheel.
        const engine::SceneObject* hero = engine::Find("Hero");
        const engine::Vec3 point = ferris->_finishPoint->Position();
        if (hero != nullptr && std::abs(hero->Position().x - point.x) < kFerrisReach && hero->Position().y > point.y + 1) {
            if (hero->Position().y - point.y < finish::FerrisWheelFinish::BladeLength - 0.5f) return {FinaleMove::Kind::Wait};
            // A press that came too early is tried again half a second later, as a player would.
            if (_waitFrames > 0) {
                --_waitFrames;
                return {FinaleMove::Kind::Wait};
            }
            _waitFrames = kRetryFrames;
            return {FinaleMove::Kind::Tap, {static_cast<float>(engine::Screen::Width()) * 0.5f, static_cast<float>(engine::Screen::Height()) * 0.7f}};
        }
    }
    return {};
}

float FinalePlayer::BladeCap() const {
    constexpr float kCatapultBlade = 20;
    if (const auto* catapult = engine::FindObjectOfType<finish::ThrowingFinish>(); catapult != nullptr && !catapult->Loaded()) {
        return kCatapultBlade;
    }
    return 0;
}

std::string FinishName() {
    auto* builder = engine::FindObjectOfType<level::MapBuilder>();
    const level::MapSegment* finish = builder != nullptr ? builder->PlacedFinish() : nullptr;
    if (finish == nullptr) return {};
    std::string name = finish->Object().Name();
    if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
    return name;
}

}  // namespace game::app
