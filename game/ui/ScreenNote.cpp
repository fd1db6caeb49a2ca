/*
 * Counts each note request and shows its note by leaving one child of the holder active, then
 * fires the panel's animators. Star pop-ups run apart from the notes: SetStar takes a free object
 * from a fixed list, and a routine frees it again by hiding it.
 */
#include "game/ui/ScreenNote.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/animation/Animator.h"

namespace game::ui {

void ScreenNote::SetStabbedNote() {
    ++_stabbedNotes;
    ShowNote(_stabbedNote);
}

void ScreenNote::SetRescuedNote() {
    ++_rescuedNotes;
    ShowNote(_rescuedNote);
}

void ScreenNote::ShowNote(const engine::Ref<engine::SceneObject>& note) {
    if (const engine::SceneObject* holder = _noteHolder.Get()) {
        for (int i = 0; i < holder->ChildCount(); ++i) {
            engine::SceneObject& child = holder->Child(i);
            // Children are compared by address, so an unset note switches all of them off.
            child.SetActive(&child == note.Get());
        }
    }
    if (!_smiles.empty()) {
        const int chosen = engine::Random::Range(0, static_cast<int>(_smiles.size()));
        for (std::size_t i = 0; i < _smiles.size(); ++i) {
            if (auto* smile = _smiles[i].Get()) smile->SetActive(static_cast<int>(i) == chosen);
        }
    }
    for (const auto* animator : {&_smileAnimator, &_noteAnimator}) {
        if (auto* a = animator->Get()) a->SetTrigger(PlayTrigger);
    }
}

void ScreenNote::SetStar() {
    for (const engine::Ref<engine::SceneObject>& ref : _starObjects) {
        engine::SceneObject* star = ref.Get();
        // A star still on screen is passed over; when none is free the request shows nothing.
        if (star == nullptr || star->ActiveInHierarchy()) continue;
        star->SetActive(true);
        StartRoutine(HideStar(ref));
        return;
    }
}

// The reference is taken by value so the routine keeps its own across the wait, and it is checked
// again afterwards.
engine::Routine ScreenNote::HideStar(engine::Ref<engine::SceneObject> star) {
    co_await engine::Seconds(StarShownSeconds);
    if (auto* object = star.Get()) object->SetActive(false);
}

}  // namespace game::ui
