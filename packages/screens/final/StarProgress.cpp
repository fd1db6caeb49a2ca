/*
 * Gathers the children in their order and darkens them, then lights one per call. The counter runs
 * on past the row: 4 calls on 3 stars leave it at 4.
 */
#include "packages/screens/final/StarProgress.h"

#include "engine/core/SceneObject.h"

namespace packages::screens {

void StarProgress::Awake() {
    _stars.clear();
    for (int i = 0; i < Object().ChildCount(); ++i) {
        engine::SceneObject& star = Object().Child(i);
        star.SetActive(false);
        _stars.emplace_back(&star);
    }
}

void StarProgress::SetActiveNextStar() {
    if (_currentNumberStar < StarsCount()) {
        if (auto* star = _stars[static_cast<std::size_t>(_currentNumberStar)].Get()) star->SetActive(true);
    }
    ++_currentNumberStar;
}

}  // namespace packages::screens
