/*
 * Reads the live scene to steer the bot at a level's finish. While an active aim panel shows, the
 * bot waits for the arrow to come near upright and then taps the middle of the panel; without such
 * a panel the default move is returned. A catapult not yet loaded caps the blade, and 0 means no
 * cap.
 */
#include "game/app/SetPiecePlayer.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/finish/ThrowingFinish.h"
#include "game/finish/ThrowingFinishAim.h"
#include "game/level/MapBuilder.h"
#include "game/level/MapSegment.h"

namespace game::app {

namespace {

// The arrow is tapped this close to straight up (degrees): at the swing's speed that is a frame or two.
constexpr float kArrowWindow = 4;

engine::Vec2 Centre(const engine::ui::RectTransform& rect) {
    const engine::Rect r = rect.ScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

}  // namespace

SetPieceMove SetPiecePlayer::Next() {
    if (auto* aim = finish::FindAimPanel(); aim != nullptr && aim->Active() && aim->Object().ActiveInHierarchy()) {
        const auto* rect = aim->GetComponent<engine::ui::RectTransform>();
        if (rect == nullptr || !aim->_arrowObject) return {SetPieceMove::Kind::Wait};
        float z = aim->_arrowObject->LocalEulerAngles().z;
        // Brings angles from the upper half of the circle below zero: 358 becomes -2 and lies
        // within the window, where the raw value would not.
        if (z > 180) z -= 360;
        if (std::abs(z) > kArrowWindow) return {SetPieceMove::Kind::Wait};
        return {SetPieceMove::Kind::Tap, Centre(*rect)};
    }
    return {};
}

float SetPiecePlayer::BladeCap() const {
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
    // Cuts the suffix of an instantiated object, and whatever follows it, to get back the
    // template's name.
    if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
    return name;
}

}  // namespace game::app
