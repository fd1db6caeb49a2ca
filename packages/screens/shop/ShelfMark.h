#pragma once
// The page marks under the shelf row: one per shelf, the current one grown and coloured.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Image;
}

namespace packages::screens {

class ShopScrolling;

class ShelfMark final : public engine::Behaviour {
public:
    static constexpr int LabelChangeSteps = 10;

    void OnEnable() override;
    void FixedUpdate() override;

    void Set();
    // Refreshes the current shelf's title, price and button.
    void UpdateActiveShelf();
    const std::vector<engine::Ref<engine::ui::Image>>& Marks() const { return _marks; }
    int CurrentShelf() const { return _currentActiveShelfId; }

    engine::Ref<engine::SceneObject> _markObject;
    std::vector<engine::Ref<engine::ui::Image>> _marks;
    engine::Ref<ShopScrolling> _shopScrolling;
    int _currentActiveShelfId = 0;
    int _lastActiveShelfId = -1;
    bool _valuesSet = false;
    engine::Vec2 _baseScale{1, 1};
    engine::Vec2 _activeScale{1.5f, 1.5f};
    engine::Color _baseColor{1, 1, 1, 0.5f};
    engine::Color _activeColor{1, 1, 1, 1};

private:
    void SetBaseValues();
    engine::Routine SetActiveMark(int shelf);
    void RefreshShelf(int shelf);
};

}  // namespace packages::screens
