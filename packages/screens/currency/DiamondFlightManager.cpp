/*
 * Spawns diamond icons and flies them, in a burst or to a target. SetDiamonds makes them hidden,
 * the position methods place them, and RunDiamondsFromPoint shows them and starts a flight for
 * each; a run with destroyAfter also ends the batch by emptying the working list. Positions are
 * measured from the centre of the icons' parent, where their anchors lie.
 */
#include "packages/screens/currency/DiamondFlightManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "packages/screens/currency/CrystalSoundController.h"

namespace packages::screens {
namespace {
engine::Vec2 Flat(engine::Vec3 v) { return {v.x, v.y}; }
}  // namespace

// --- FlyingDiamond -------------------------------------------------------------------------------

void FlyingDiamond::OnEnable() {
    _selfTransform = GetComponent<engine::ui::RectTransform>();
    // Drawn anew at each enable, so it replaces the scale of 1 that SetDiamonds set on the hidden
    // icon.
    const float s = engine::Random::Range(_StartSize.x, _StartSize.y);
    Object().SetLocalScale({s, s, s});
}

void FlyingDiamond::SetInMotion(float gap, bool destroyAfter, engine::Vec3 target, float speed) {
    // The number marks the newest request, but an earlier flight keeps moving the icon until the
    // new one's delay is over.
    StartRoutine(Fly(gap, destroyAfter, Flat(target), speed, ++_flights));
}

engine::Routine FlyingDiamond::Fly(float gap, bool destroyAfter, engine::Vec2 target, float speed, int flight) {
    co_await engine::Seconds(engine::Random::Range(0.0f, std::max(gap, 0.0f)));
    // The flight that starts moving last takes the icon over from the one running.
    _lastMotion = flight;
    _moving = true;
    const float factor = std::clamp(speed, 0.0f, 1.0f);
    // Each fixed step closes the factor's share of the gap: with 0.2, a distance of 100 becomes
    // 80, then 64. The step limit ends a flight whose factor is too small to arrive.
    for (int step = 0; step < MaxFlightSteps; ++step) {
        // A flight that was overtaken leaves without clearing _moving or destroying the icon,
        // since both now belong to the newer flight.
        if (_lastMotion != flight) co_return;
        engine::ui::RectTransform* rect = _selfTransform.Get();
        if (rect == nullptr || (target - rect->anchoredPosition).Length() <= ArrivalDistance) break;
        rect->anchoredPosition += (target - rect->anchoredPosition) * factor;
        co_await engine::NextFixedStep();
    }
    _moving = false;
    if (destroyAfter) engine::Destroy(Object());
}

// --- DiamondFlightManager ------------------------------------------------------------------------

void DiamondFlightManager::Start() { _sound = CrystalSoundController::Instance; }

void DiamondFlightManager::OnDisable() {
    // Icons on top of all hang under an ancestor and would outlive this object's disabling, so
    // they are destroyed by hand; the others are its own children.
    if (!onTopOfAll) return;
    for (const auto& diamond : _diamonds) {
        if (auto* object = diamond.Get()) engine::Destroy(*object);
    }
    _diamonds.clear();
}

// Climbs through active objects with a rect and returns the first that lacks either, or the root
// if none does.
engine::SceneObject& DiamondFlightManager::GetLastActiveParent() {
    engine::SceneObject* at = &Object();
    while (at->ActiveInHierarchy() && at->GetComponent<engine::ui::RectTransform>() != nullptr && at->Parent() != nullptr) {
        at = at->Parent();
    }
    return *at;
}

engine::SceneObject& DiamondFlightManager::IconParent() { return onTopOfAll ? GetLastActiveParent() : Object(); }

// Adds to the icons still in the working list; it does not replace them.
void DiamondFlightManager::SetDiamonds(int diamondsNumber) {
    const engine::SceneObject* prefab = _diamondPrefab.Get();
    if (prefab == nullptr) return;
    engine::SceneObject& parent = IconParent();
    for (int i = 0; i < diamondsNumber; ++i) {
        engine::SceneObject& icon = engine::Instantiate(*prefab, &parent);
        icon.SetActive(false);
        icon.SetLocalPosition({0, 0, 0});
        icon.SetLocalScale({1, 1, 1});
        icon.SetLocalRotation(engine::Quat::Identity());
        if (auto* rect = icon.GetComponent<engine::ui::RectTransform>()) {
            // Centred anchors make anchoredPosition count from the parent's centre, the same
            // origin PositionOf uses.
            rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
            rect->anchoredPosition = {0, 0};
        }
        auto* diamond = icon.GetComponent<FlyingDiamond>();
        if (diamond == nullptr) diamond = &icon.AddComponent<FlyingDiamond>();
        _processedDiamonds.emplace_back(diamond);
        // This second list still knows the icons after a destroying run has emptied the working
        // one, so OnDisable can reach those in flight.
        if (onTopOfAll) _diamonds.emplace_back(&icon);
    }
}

void DiamondFlightManager::SetDiamondsPosition(engine::Vec3 position) {
    for (const auto& diamond : _processedDiamonds) {
        if (auto* rect = diamond ? diamond->GetComponent<engine::ui::RectTransform>() : nullptr) rect->anchoredPosition = Flat(position);
    }
}

void DiamondFlightManager::SetDiamondPosOnCircle(float minRadius, float maxRadius) {
    for (const auto& diamond : _processedDiamonds) {
        auto* rect = diamond ? diamond->GetComponent<engine::ui::RectTransform>() : nullptr;
        if (rect == nullptr) continue;
        const engine::Vec3 centre = PositionOf(Object());
        const engine::Vec3 ring = GetRandomPointOnCircle(engine::Random::Range(minRadius, maxRadius), 0);
        // Only the offset is added, so each icon scatters around where it already stands.
        rect->anchoredPosition += Flat(ring - centre);
    }
}

engine::Vec3 DiamondFlightManager::GetRandomPointOnCircle(float radius, float zPos) {
    // The angle is a whole number taken as radians, as the burst has always been drawn.
    const float n = static_cast<float>(engine::Random::Range(0, 360));
    // The centre is the parent of _emptyTransform when there is one, because that marker is moved
    // to the chosen point relative to its parent.
    const engine::Vec3 centre = _emptyTransform && _emptyTransform->Object().Parent() ? PositionOf(*_emptyTransform->Object().Parent())
                                                                                     : PositionOf(Object());
    if (auto* anchor = _emptyTransform.Get()) anchor->anchoredPosition = {radius * std::cos(n), radius * std::sin(n)};
    return {centre.x + radius * std::cos(n), centre.y + radius * std::sin(n), zPos};
}

engine::Vec3 DiamondFlightManager::PositionOf(const engine::SceneObject& element) const {
    auto* ui = engine::ui::UISystem::Get();
    // The layout is brought up to date first, or the screen rects read below could be stale.
    if (ui != nullptr) ui->ResolveLayout();
    const auto* rect = element.GetComponent<engine::ui::RectTransform>();
    engine::SceneObject& parent = const_cast<DiamondFlightManager*>(this)->IconParent();
    const auto* parentRect = parent.GetComponent<engine::ui::RectTransform>();
    if (rect == nullptr || parentRect == nullptr) return {};
    const engine::Rect screen = rect->ScreenRect();
    engine::Vec2 local{};
    if (!parentRect->ScreenPointToLocal({screen.x + screen.width / 2, screen.y + screen.height / 2}, local)) return {};
    // Relative to the parent's centre, where the icons' anchors are.
    const engine::Rect own = parentRect->LocalRect();
    // With a parent 400 wide whose local rect starts at 0, the centre is 200, so a local x of 250
    // becomes 50.
    return {local.x - (own.x + own.width / 2), local.y - (own.y + own.height / 2), 0};
}

void DiamondFlightManager::RunDiamondsFromPoint(engine::Vec3 target, float speed, float gap, bool destroyAfter, float minRadius,
                                                float maxRadius, float zPos) {
    // The shared instance stands in when Start has not run yet or the stored controller is gone. A
    // destroying run plays the flight sound, any other the burst.
    if (auto* sound = _sound ? _sound.Get() : CrystalSoundController::Instance.Get()) sound->PlaySound(destroyAfter ? 1 : 0, 0.5f);
    for (const auto& diamond : _processedDiamonds) {
        FlyingDiamond* icon = diamond.Get();
        if (icon == nullptr) continue;
        // Activation has to come before SetInMotion, since OnEnable finds the rect that the flight
        // moves.
        icon->Object().SetActive(true);
        engine::Vec3 own = target;
        // A zero target means that each icon draws its own point on a ring, so zero cannot name
        // the centre as a destination.
        if (target == engine::Vec3{}) {
            // A maxRadius of 0 selects the manager's own radius range, and minRadius is then
            // ignored.
            const float radius = maxRadius == 0 ? engine::Random::Range(_randomRadius.x, _randomRadius.y)
                                                : engine::Random::Range(minRadius, maxRadius);
            own = GetRandomPointOnCircle(radius, zPos);
        }
        icon->SetInMotion(gap, destroyAfter, own, speed);
    }
    // These icons destroy themselves on arrival, so the next SetDiamonds starts a new batch. After
    // a burst the list is kept, and the same icons can be sent on to a target.
    if (destroyAfter) _processedDiamonds.clear();
}

}  // namespace packages::screens
