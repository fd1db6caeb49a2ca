#pragma once
// The note panel "Panel_Notes". For now only the stabbed note the blade asks for.
#include "engine/core/Component.h"

namespace game::ui {

class ScreenNote : public engine::Behaviour {
public:
    virtual void SetStabbedNote() { ++_stabbedNotes; }
    int StabbedNotes() const { return _stabbedNotes; }

private:
    int _stabbedNotes = 0;
};

}  // namespace game::ui
