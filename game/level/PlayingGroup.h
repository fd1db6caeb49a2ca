#pragma once
// A group of cubes that, once the hero has passed it and landed, shows the emoji of how much of it was cut.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game::level {

class Control;
class CutableObject;

class PlayingGroup final : public engine::Behaviour {
public:
    static constexpr float CheckInterval = 0.3f;

    void Start() override;

    // The group's cubes still in place (neither cut nor gone).
    int CubesLeft() const;

    int StartCount = 0;
    float LastX = -100000.0f;

private:
    engine::Routine Check();
    bool HeroPassedAndLanded() const;
    bool HeroFree() const;

    std::vector<engine::Ref<CutableObject>> _objects;
    engine::Ref<Control> _hero;
};

}  // namespace game::level
