#pragma once
// Layout groups place their active children before the children are laid out: in a row, a column,
// or a grid of cells. Children keep their own sizes unless the group is told to control them.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Sets each child's anchors, pivot and position inside this object's rect (canvas units).
    virtual void Arrange(const RectTransform& self) = 0;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

protected:
    void ArrangeAlong(const RectTransform& self, bool vertical);
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void Arrange(const RectTransform& self) override { ArrangeAlong(self, false); }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void Arrange(const RectTransform& self) override { ArrangeAlong(self, true); }
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Fills rows from the upper left.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
    void Arrange(const RectTransform& self) override;
};

}  // namespace engine::ui
