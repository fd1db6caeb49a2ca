#pragma once
// Bursts of diamond icons: prepared from a template, scattered on a ring, then flown to a point
// (the global counter). Positions are points of the canvas in the canvas units of the icons' parent
// (its centre is 0, 0); PositionOf gives the point of any screen element.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class RectTransform;
}

namespace packages::screens {

class CrystalSoundController;

class FlyingDiamond final : public engine::Behaviour {
public:
    // Range of the icon's random size.
    engine::Vec2 _StartSize{0, 0};
    // Far more steps than any flight of a positive speed needs, so every flight ends.
    static constexpr int MaxFlightSteps = 2000;
    static constexpr float ArrivalDistance = 4;

    void OnEnable() override;
    void SetInMotion(float gap, bool destroyAfter, engine::Vec3 target, float speed);
    bool Moving() const { return _moving; }

private:
    engine::Routine Fly(float gap, bool destroyAfter, engine::Vec2 target, float speed, int flight);
    engine::Ref<engine::ui::RectTransform> _selfTransform;
    int _flights = 0;
    int _lastMotion = 0;  // the flight that moves the icon now; an older one stops
    bool _moving = false;
};

class DiamondFlightManager final : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> _diamondPrefab;
    engine::Vec2 _randomRadius{300, 500};
    bool onTopOfAll = true;

    void Start() override;
    void OnDisable() override;

    void SetEmptyTransform(engine::ui::RectTransform* anchor) { _emptyTransform = anchor; }
    void SetDiamonds(int diamondsNumber);
    void SetDiamondsPosition(engine::Vec3 position);
    void SetDiamondPosOnCircle(float minRadius, float maxRadius);
    void RunDiamondsFromPoint(engine::Vec3 target, float speed, float gap, bool destroyAfter, float minRadius, float maxRadius,
                              float zPos);

    // The centre of an element as a point for these flights.
    engine::Vec3 PositionOf(const engine::SceneObject& element) const;
    const std::vector<engine::Ref<FlyingDiamond>>& Prepared() const { return _processedDiamonds; }
    engine::SceneObject& IconParent();

private:
    engine::Vec3 GetRandomPointOnCircle(float radius, float zPos);
    engine::SceneObject& GetLastActiveParent();

    engine::Ref<engine::ui::RectTransform> _emptyTransform;
    std::vector<engine::Ref<FlyingDiamond>> _processedDiamonds;
    std::vector<engine::Ref<engine::SceneObject>> _diamonds;
    engine::Ref<CrystalSoundController> _sound;
};

}  // namespace packages::screens
