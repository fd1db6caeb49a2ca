#pragma once
// The finish zone. For now only the hand-over from the hero control: a release while the hero grows
// in the finish zone ends the growth here instead of dropping the blade.
#include "engine/core/Component.h"

namespace game::finish {

class FinishStart : public engine::Behaviour {
public:
    virtual void FinalHeighDone() { ++_finalHeightCalls; }
    int FinalHeightCalls() const { return _finalHeightCalls; }

private:
    int _finalHeightCalls = 0;
};

}  // namespace game::finish
