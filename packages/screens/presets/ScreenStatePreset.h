#pragma once
// One authored state of a group of screen elements: per element whether it is shown, after what
// delay, from where, and along which path it then moves. Arrays are indexed like UiElements.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
}

namespace packages::screens {

// A movement path: step j waits Time[j] seconds longer than step j − 1, then heads for Pos[j].
struct MovementList {
    std::vector<float> Time;
    std::vector<engine::Vec2> Pos;
};

class ScreenStatePreset final : public engine::Behaviour {
public:
    bool AdsExist = false;
    float MovementMaxSpeed = 0.1f;
    float MovementMinSpeed = 0.01f;
    float MovementDeltaSpeed = 0.01f;
    std::vector<engine::Ref<engine::ui::RectTransform>> UiElements;
    std::vector<bool> IsActive;
    std::vector<bool> EditStartPosition;
    std::vector<engine::Vec2> NewStartPosition;
    std::vector<float> StartTime;
    std::vector<bool> MoveAfterStart;
    std::vector<MovementList> Movement;
    int StepsNumber = 0;

    // Empty when the preset can be applied; otherwise what is wrong with it.
    std::string Problem() const;

    // Authoring: lists the siblings of this object that carry no preset, then the children of
    // "ReusableUI", skipping what is listed already.
    void SetElements();
    // Authoring: fills the places of destroyed elements from the end of the given list.
    void SetNewElements(std::vector<engine::Ref<engine::ui::RectTransform>> AllScreenElements);
    bool ItemAlreadyExists(const engine::ui::RectTransform* item) const;
};

}  // namespace packages::screens
