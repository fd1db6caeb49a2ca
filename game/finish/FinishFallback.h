#pragma once
// On the finish zone: a thrown hero that has stopped for 2 s of step time while no finish is being paid
// gets the finish of the finish object nearest to where its blade rests, so every throw ends the level.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game::finish {

class FinishStart;
class IFallbackFinish;

class FinishFallback final : public engine::Behaviour {
public:
    static constexpr float StoppedSeconds = 2.0f;
    static constexpr float StoppedDistance = 0.01f;  // per physics step

    void Start() override;
    void FixedUpdate() override;

    bool FellBack() const { return _fellBack; }

private:
    engine::Vec3 RestingPoint(engine::Vec3 hero) const;
    IFallbackFinish* Nearest(engine::Vec3 point) const;

    engine::Ref<FinishStart> _zone;
    engine::Vec3 _lastHero{};
    float _stoppedFor = 0;
    bool _fellBack = false;
};

}  // namespace game::finish
