/*
 * Pages a row of shelves by moving its content sideways and easing it onto a target shelf.
 * ShopScrollArea turns pointer events into Scroll(true) and Scroll(false); a release takes effect
 * a fixed step later, when ScrollOff clears _isScrolling. Update measures the drag while that flag
 * is set, then picks the target once and eases towards it on later calls. FindShelfes fills
 * _shelves and _shelvesPos together, so one index serves both, and SetFirstShelf depends on that
 * list.
 */
#include "packages/screens/shop/ShopScrolling.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "packages/screens/shop/ShelfClass.h"
#include "packages/screens/shop/ShelfMark.h"

namespace packages::screens {
namespace {
// Cubic ease with t clamped to 0..1. Update passes the current position as from, so each call
// covers a share of what is left: t = 0.2 gives 3 * 0.04 - 2 * 0.008 = 0.104, about a tenth.
float SmoothStep(float from, float to, float t) {
    t = engine::Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
}  // namespace

void ShopScrolling::Start() {
    // Opening the shop clears the count behind the sale badge.
    engine::Preferences::SetInt(CompletedLevelsPrefs, 0);
    if (!_shelfMark) _shelfMark = engine::FindObjectOfType<ShelfMark>(true);
    if (engine::SceneObject* parent = Object().Parent()) _scrollRect = parent->GetComponent<engine::ui::ScrollRect>();
    // SetFirstShelf needs both the content rect and the shelf list, so they are found before it
    // runs.
    _contentRect = GetComponent<engine::ui::RectTransform>();
    FindShelfes();
    SetFirstShelf();
}

void ShopScrolling::FindShelfes() {
    _shelves.clear();
    _shelvesPos.clear();
    // Measured from the first shelf: the content's place at 0 is the one that shows it.
    std::optional<engine::Vec2> first;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        engine::SceneObject& shelf = Object().Child(i);
        // Inactive children are skipped, so a shelf's index can differ from its child index.
        if (!shelf.ActiveSelf()) continue;
        const auto* rect = shelf.GetComponent<engine::ui::RectTransform>();
        const engine::Vec2 at = rect ? rect->anchoredPosition : engine::Vec2{shelf.LocalPosition().x, shelf.LocalPosition().y};
        if (!first) first = at;
        const engine::Vec2 local{at.x - first->x, at.y - first->y};
        _shelves.emplace_back(&shelf);
        // Shelves at x 100 and 900 have local x 0 and 800, stored as 240 and -560; ShelfContentX
        // adds DeltaX back, giving content positions 0 and -800.
        _shelvesPos.push_back({-DeltaX - local.x, -local.y});
    }
    _shelvesFound = true;
}

void ShopScrolling::SetFirstShelf() {
    if (_shelves.empty()) return;
    int first = 0;
    for (std::size_t i = 0; i < _shelves.size(); ++i) {
        const auto* shelf = _shelves[i] ? _shelves[i]->GetComponent<ShelfClass>() : nullptr;
        if (shelf && shelf->_firstShelf) {
            first = static_cast<int>(i);
            break;
        }
    }
    // Both ids change together, so no older target pulls the row away from this shelf. Without a
    // flagged shelf, index 0 is used.
    _selectedShelfID = first;
    _nextShelfIDToSelect = first;
    SetContentX(ShelfContentX(first));
}

void ShopScrolling::OnEnable() {
    EnableScrolling(true);
    StartRoutine(EnableRoutine());
}

engine::Routine ShopScrolling::EnableRoutine() {
    co_await engine::Seconds(0.2);
    if (!_shelvesFound) FindShelfes();
    if (_shelfMark) _shelfMark->Set();
    SetFirstShelf();
}

void ShopScrolling::EnableScrolling(bool enable) {
    _canScroll = enable;
    // Raising _isScrolling on enable keeps Update from snapping until a press has been released.
    _isScrolling = enable;
    if (_scrollRect) _scrollRect->SetEnabled(enable);
}

void ShopScrolling::Scroll(bool down) {
    if (down) {
        _startDeltaXPOsition = ContentX();
        _deltaXPOsition = 0;
        _dragStarted = true;
        // Only a pending release is cancelled: the routine that sets up the marks must still run.
        for (const engine::RoutineHandle handle : _scrollOffs) StopRoutine(handle);
        _scrollOffs.clear();
        _isScrolling = true;
        if (_scrollRect) _scrollRect->inertia = true;
        return;
    }
    _scrollOffs.push_back(StartRoutine(ScrollOff()));
}

engine::Routine ShopScrolling::ScrollOff() {
    co_await engine::NextFixedStep();
    _isScrolling = false;
    if (_scrollRect) _scrollRect->inertia = false;
}

void ShopScrolling::Update() {
    if (!_canScroll || _shelves.empty()) return;
    if (_scrollRect) _scrollVelocity = std::fabs(_scrollRect->Velocity().x);
    // Runs once per release, because the flag drops here. With the default threshold, content
    // dragged from 0 to -150 gives 150 and turns a shelf; a distance of 100 or less keeps the old
    // target, so the row eases back.
    if (_dragStarted && !_isScrolling) {
        _dragStarted = false;
        if (std::fabs(_deltaXPOsition) > MinsignificantDeltaX) GetNextShelfId();
    }
    if (_isScrolling) {
        if (_dragStarted) _deltaXPOsition = _startDeltaXPOsition - ContentX();
        return;
    }
    const float target = ShelfContentX(_nextShelfIDToSelect);
    SetContentX(SmoothStep(ContentX(), target, _snapSpeed * engine::Time::FixedDeltaTime()));
    // Not reached during a drag, so GetNextShelfId counts from the shelf selected before it,
    // however far the content went.
    _selectedShelfID = GetNearestShelf();
}

void ShopScrolling::GetNextShelfId() {
    const int last = static_cast<int>(_shelves.size()) - 1;
    // Content moved left (positive distance): the next shelf.
    _lastSignificantScrollVelocity = _deltaXPOsition > 0 ? 1 : -1;
    _nextShelfIDToSelect = _deltaXPOsition > 0 ? std::min(_selectedShelfID + 1, last) : std::max(_selectedShelfID - 1, 0);
}

int ShopScrolling::GetNearestShelf() const {
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < _shelvesPos.size(); ++i) {
        const float distance = std::fabs(ShelfContentX(static_cast<int>(i)) - ContentX());
        if (distance <= best) {  // ties go to the later shelf
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

float ShopScrolling::ShelfContentX(int shelf) const {
    // An index outside the list yields the current position, which leaves the row where it is.
    if (shelf < 0 || static_cast<std::size_t>(shelf) >= _shelvesPos.size()) return ContentX();
    return _shelvesPos[static_cast<std::size_t>(shelf)].x + DeltaX;
}

float ShopScrolling::ContentX() const { return _contentRect ? _contentRect->anchoredPosition.x : 0.0f; }

void ShopScrolling::SetContentX(float x) {
    if (!_contentRect) return;
    // The height comes from _contentVector rather than the rect, so each write also resets any
    // vertical shift.
    _contentRect->anchoredPosition = {x, _contentVector.y};
}

void ShopScrollArea::OnPointerDown(engine::ui::PointerEventData&) {
    _down = true;
    if (scrolling) scrolling->Scroll(true);
}

void ShopScrollArea::OnPointerUp(engine::ui::PointerEventData&) {
    // Pointer up and end of drag can both arrive for one press; the first clears _down and the
    // second is dropped.
    if (!_down) return;
    _down = false;
    if (scrolling) scrolling->Scroll(false);
}

// A press on a cell goes to the cell's button; the drag that follows still turns the page.
void ShopScrollArea::OnBeginDrag(engine::ui::PointerEventData& event) {
    // A press already seen here keeps its starting position instead of being measured afresh.
    if (!_down) OnPointerDown(event);
}

void ShopScrollArea::OnEndDrag(engine::ui::PointerEventData& event) { OnPointerUp(event); }

}  // namespace packages::screens
