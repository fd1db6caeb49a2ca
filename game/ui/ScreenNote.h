#pragma once
// The note panel "Panel_Notes": a short note when the blade drives into the ground ("stabbed") or a
// hostage is rescued, each with a smiley drawn at random, and a star pop-up for each star earned.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/animation/AnimatorHash.h"

namespace engine {
class Animator;
}

namespace game::ui {

class ScreenNote : public engine::Behaviour {
public:
    static constexpr int PlayTrigger = engine::AnimatorHash("Play");
    static constexpr float StarShownSeconds = 2.0f;

    virtual void SetStabbedNote();
    virtual void SetRescuedNote();
    virtual void SetStar();
    int StabbedNotes() const { return _stabbedNotes; }
    int RescuedNotes() const { return _rescuedNotes; }

    // Set by the scene.
    engine::Ref<engine::SceneObject> _noteHolder;
    engine::Ref<engine::SceneObject> _stabbedNote;
    engine::Ref<engine::SceneObject> _rescuedNote;
    std::vector<engine::Ref<engine::SceneObject>> _smiles;
    engine::Ref<engine::Animator> _smileAnimator;
    engine::Ref<engine::Animator> _noteAnimator;
    std::vector<engine::Ref<engine::SceneObject>> _starObjects;

private:
    void ShowNote(const engine::Ref<engine::SceneObject>& note);
    engine::Routine HideStar(engine::Ref<engine::SceneObject> star);

    int _stabbedNotes = 0;
    int _rescuedNotes = 0;
};

}  // namespace game::ui
