/*
 * Shows progress as a row of dots or as "current/full" text. DotOrTextProgressPanel picks one of
 * the two by whether the dots suffice, hides the other and passes the numbers on. The dot panel
 * gathers its dots from the hierarchy again on each update, and each dot remembers its starting
 * colour so it can return to it.
 */
#include "packages/screens/missions/ProgressPanels.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace packages::screens::missions {

void DotProgressChanger::SetComplete(bool active) {
    // Runs once, and must come before the colour is changed below, or the completed colour could
    // be remembered as the starting one.
    if (!_found) {
        _found = true;
        _currentImage = GetComponent<engine::ui::Image>();
        if (auto* image = _currentImage.Get()) _startColor = image->color;
        if (Object().ChildCount() > 0) _mark = &Object().Child(0);
    }
    if (auto* image = _currentImage.Get()) image->color = active ? _completeColor : _startColor;
    if (auto* mark = _mark.Get()) mark->SetActive(active);
}

namespace {
// Goes depth first, a parent before its children, and that order decides which dots fill first.
void CollectDots(engine::SceneObject& object, std::vector<engine::Ref<DotProgressChanger>>& out) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        engine::SceneObject& child = object.Child(i);
        if (auto* dot = child.GetComponent<DotProgressChanger>()) out.emplace_back(dot);
        CollectDots(child, out);
    }
}
}  // namespace

void DotProgressPanel::UpdateProgress(int currentProgress, int fullProgress) {
    _dotProgressChangers.clear();
    CollectDots(Object(), _dotProgressChangers);
    // With nothing to show, the dots stay as they were.
    if (fullProgress < 1) return;
    if (fullProgress > static_cast<int>(_dotProgressChangers.size())) {
        engine::Log::Error(engine::Cat("DotProgressPanel: ", fullProgress, " to show on ", _dotProgressChangers.size(), " dots"));
    }
    for (int i = 0; i < static_cast<int>(_dotProgressChangers.size()); ++i) {
        DotProgressChanger* dot = _dotProgressChangers[static_cast<std::size_t>(i)].Get();
        if (dot == nullptr) continue;
        // With five dots, progress 2 of 3 completes dots 0 and 1, shows dot 2 unfinished and hides
        // 3 and 4.
        dot->Object().SetActive(i < fullProgress);
        if (i < fullProgress) dot->SetComplete(i < currentProgress);
    }
}

int DotProgressPanel::DotCount() {
    _dotProgressChangers.clear();
    CollectDots(Object(), _dotProgressChangers);
    return static_cast<int>(_dotProgressChangers.size());
}

void TextProgressPanel::UpdateProgress(int currentProgress, int fullProgress) {
    if (!_text) _text = GetComponentInChildren<engine::ui::Text>(true);
    if (auto* text = _text.Get()) text->SetText(std::to_string(currentProgress) + "/" + std::to_string(fullProgress));
}

void DotOrTextProgressPanel::UpdateProgress(int currentProgress, int fullProgress) {
    if (!_dots) _dots = GetComponentInChildren<DotProgressPanel>(true);
    if (!_text) _text = GetComponentInChildren<TextProgressPanel>(true);
    DotProgressPanel* dots = _dots.Get();
    TextProgressPanel* text = _text.Get();
    // Five dots can show a full value of 1 to 5; 0 or 6 goes to the text.
    const bool useDots = dots != nullptr && fullProgress >= 1 && fullProgress <= dots->DotCount();
    if (dots != nullptr) dots->Object().SetActive(useDots);
    if (text != nullptr) text->Object().SetActive(!useDots);
    if (useDots) {
        dots->UpdateProgress(currentProgress, fullProgress);
    } else if (text != nullptr) {
        text->UpdateProgress(currentProgress, fullProgress);
    } else {
        engine::Log::Error(engine::Cat("DotOrTextProgressPanel on ", Object().Name(), ": no text to show ", fullProgress, " on"));
    }
}

}  // namespace packages::screens::missions
