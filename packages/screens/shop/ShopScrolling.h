#pragma once
// The shelf row's paging: a drag longer than the threshold turns one shelf, otherwise the row snaps
// back; the shelf nearest the content is the selected one.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

namespace packages::screens {

class ShelfMark;

class ShopScrolling final : public engine::Behaviour {
public:
    static constexpr float DeltaX = -240;  // shelf positions are stored shifted by this content offset
    static constexpr float MinsignificantScrollVelocity = 200;
    static constexpr const char* CompletedLevelsPrefs = "CompletedLevelsWithoutOpeningStore";

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void EnableScrolling(bool enable);
    // Pointer down (true) and up (false) on the scroll area.
    void Scroll(bool down);

    int SelectedPanID() const { return _selectedShelfID; }
    const std::vector<engine::Ref<engine::SceneObject>>& Shelves() const { return _shelves; }
    bool IsScrolling() const { return _isScrolling; }
    // The content position that shows a shelf.
    float ShelfContentX(int shelf) const;
    float ContentX() const;

    float MinsignificantDeltaX = 100;
    float _snapSpeed = 10;
    float _stopSpeed = 0;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    std::vector<engine::Ref<engine::SceneObject>> _shelves;
    std::vector<engine::Vec2> _shelvesPos;
    engine::Ref<engine::ui::RectTransform> _contentRect;
    engine::Vec2 _contentVector{};
    engine::Ref<ShelfMark> _shelfMark;
    int _selectedShelfID = 0;
    int _nextShelfIDToSelect = 0;
    float _scrollVelocity = 0;
    float _deltaXPOsition = 0;
    float _startDeltaXPOsition = 0;
    int _lastSignificantScrollVelocity = 0;
    bool _isScrolling = false;
    bool _canScroll = true;

private:
    void FindShelfes();
    void SetFirstShelf();
    void GetNextShelfId();
    int GetNearestShelf() const;
    engine::Routine EnableRoutine();
    engine::Routine ScrollOff();
    void SetContentX(float x);
    // A drag has begun and its release is not yet handled; a drag from content x 0 counts too.
    bool _dragStarted = false;
    bool _shelvesFound = false;
    std::vector<engine::RoutineHandle> _scrollOffs;
};

// On the scroll area: its presses and drags page the shelves (a drag that starts on a cell too).
class ShopScrollArea final : public engine::Behaviour,
                             public engine::ui::IPointerDownHandler,
                             public engine::ui::IPointerUpHandler,
                             public engine::ui::IBeginDragHandler,
                             public engine::ui::IEndDragHandler {
public:
    void OnPointerDown(engine::ui::PointerEventData& event) override;
    void OnPointerUp(engine::ui::PointerEventData& event) override;
    void OnBeginDrag(engine::ui::PointerEventData& event) override;
    void OnEndDrag(engine::ui::PointerEventData& event) override;

    engine::Ref<ShopScrolling> scrolling;

private:
    bool _down = false;
};

}  // namespace packages::screens
