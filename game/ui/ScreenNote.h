#pragma once
// The note panel "Panel_Notes". For now only the notes the blade and the hostages ask for.
#include "engine/core/Component.h"

namespace game::ui {

class ScreenNote : public engine::Behaviour {
public:
    virtual void SetStabbedNote() { ++_stabbedNotes; }
    virtual void SetRescuedNote() { ++_rescuedNotes; }
    int StabbedNotes() const { return _stabbedNotes; }
    int RescuedNotes() const { return _rescuedNotes; }

private:
    int _stabbedNotes = 0;
    int _rescuedNotes = 0;
};

}  // namespace game::ui
