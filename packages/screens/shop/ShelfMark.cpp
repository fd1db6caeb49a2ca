/*
 * Keeps one page mark per shelf and makes the current one stand out. Set builds the marks from the
 * first child and has to run after the shelves exist and again after each enabling, since OnEnable
 * clears _valuesSet. FixedUpdate then watches the scrolling's selected shelf, and on a change it
 * resets the marks, refreshes that shelf and starts the growth routine.
 */
#include "packages/screens/shop/ShelfMark.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "packages/screens/shop/ShelfClass.h"
#include "packages/screens/shop/ShopScrolling.h"

namespace packages::screens {

void ShelfMark::OnEnable() { _valuesSet = false; }

void ShelfMark::Set() {
    if (!_shopScrolling) _shopScrolling = engine::FindObjectOfType<ShopScrolling>(true);
    if (Object().ChildCount() == 0 || !_shopScrolling) return;
    _markObject = &Object().Child(0);
    // Goes from the last child down to 1, because immediate removal shifts the later indices.
    // Child 0 stays as the pattern for the copies.
    for (int i = Object().ChildCount() - 1; i >= 1; --i) engine::World::Require().DestroyImmediate(Object().Child(i));
    _marks.clear();
    _marks.emplace_back(_markObject->GetComponent<engine::ui::Image>());
    const std::size_t shelves = _shopScrolling->Shelves().size();
    for (std::size_t i = 1; i < shelves; ++i) {
        engine::SceneObject& mark = engine::Instantiate(*_markObject, &Object());
        mark.SetName(_markObject->Name());
        _marks.emplace_back(mark.GetComponent<engine::ui::Image>());
    }
    // The pattern may still be grown from an earlier page, and its copies with it, so they are
    // reset after copying.
    SetBaseValues();
    // No shelf has the number -1, so the next FixedUpdate sees a change and marks the current
    // shelf.
    _lastActiveShelfId = -1;
    _valuesSet = true;
}

void ShelfMark::SetBaseValues() {
    for (const engine::Ref<engine::ui::Image>& mark : _marks) {
        if (!mark) continue;
        mark->Object().SetLocalScale({_baseScale.x, _baseScale.y, 1});
        mark->color = _baseColor;
    }
}

void ShelfMark::FixedUpdate() {
    if (!_valuesSet || !_shopScrolling) return;
    _currentActiveShelfId = _shopScrolling->SelectedPanID();
    if (_currentActiveShelfId == _lastActiveShelfId) return;
    _lastActiveShelfId = _currentActiveShelfId;
    // The old growth must stop before the reset, or it would go on enlarging a mark that is no
    // longer current.
    StopAllRoutines();
    SetBaseValues();
    StartRoutine(SetActiveMark(_currentActiveShelfId));
}

void ShelfMark::RefreshShelf(int shelf) {
    if (!_shopScrolling || shelf < 0 || static_cast<std::size_t>(shelf) >= _shopScrolling->Shelves().size()) return;
    const engine::Ref<engine::SceneObject>& object = _shopScrolling->Shelves()[static_cast<std::size_t>(shelf)];
    if (auto* shelfClass = object ? object->GetComponent<ShelfClass>() : nullptr) shelfClass->SetShelfActive();
}

void ShelfMark::UpdateActiveShelf() { RefreshShelf(_currentActiveShelfId); }

engine::Routine ShelfMark::SetActiveMark(int shelf) {
    RefreshShelf(shelf);
    for (std::size_t i = 0; i < _marks.size(); ++i) {
        if (static_cast<int>(i) != shelf) {
            if (engine::ui::Image* mark = _marks[i].Get()) {
                mark->Object().SetLocalScale({_baseScale.x, _baseScale.y, 1});
                mark->color = _baseColor;
            }
            continue;
        }
        // Each step covers a tenth of the remaining way, so the target is approached but not
        // reached: with the default scales 1 goes to 1.05, then 1.095, and to about 1.33 after 10
        // steps.
        for (int step = 0; step < LabelChangeSteps; ++step) {
            engine::ui::Image* mark = _marks[i].Get();
            if (mark == nullptr) break;
            const engine::Vec3 scale = mark->Object().LocalScale();
            mark->Object().SetLocalScale({scale.x + (_activeScale.x - scale.x) * 0.1f, scale.y + (_activeScale.y - scale.y) * 0.1f, 1});
            mark->color = engine::Lerp(mark->color, _activeColor, 0.1f);
            co_await engine::NextFixedStep();
        }
    }
    co_await engine::EndOfFrame();
}

}  // namespace packages::screens
