#pragma once
// The UI service of a world. At the pointer stage it routes this frame's pointer events to the
// topmost raycast target (canvas sort order, then hierarchy order); at the late stage it lays out
// every canvas and submits its quads and texts to the overlay, which the render device draws after.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Overlay.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine::ui {

class Canvas;
class Graphic;
class PointerRouter;

// One drawn element of the last layout pass, in draw order.
struct DrawnElement {
    Graphic* graphic = nullptr;  // valid only until the next layout pass
    Rect screenRect;
    std::optional<Rect> clip;
    bool blocksRaycasts = true;
    float alpha = 1;
    float pixelScale = 1;
    int canvasOrder = 0;
    bool visible = true;  // a mask may hide its own graphic and still take pointer events
};

class UISystem final : public Subsystem {
public:
    UISystem();
    ~UISystem() override;

    // The UI system of the current world, or null.
    static UISystem* Get();

    // Where quads go; null draws nothing (layout and routing still run). With rasterizeText false,
    // texts are shaped and measured only, as headless runs need. The overlay must outlive this system
    // or be replaced (SetOverlay(nullptr, false)) before it goes.
    void SetOverlay(Overlay* overlay, bool rasterizeText);
    Overlay* GetOverlay() const { return _overlay; }
    FontLibrary& Fonts() { return _fonts; }
    const GlyphAtlas* Atlas() const { return _atlas.get(); }

    // Lays out every canvas now (normally done at the pointer and late stages).
    void ResolveLayout();
    const std::vector<DrawnElement>& Elements() const { return _elements; }
    // The topmost graphic taking pointer events at a screen point, or null.
    Graphic* RaycastTopmost(Vec2 screen) const;

    // Selection: the object that last took a press; it gets a deselect when a press lands elsewhere.
    SceneObject* Selected() const { return _selected.Get(); }
    void SetSelected(SceneObject* object);
    // Text input from the window device (or tests), sent to the selected object.
    void SendText(std::string_view utf8);
    void SendBackspace();
    void SendSubmit();

    // Pixels a pointer must move before a press becomes a drag.
    float DragThreshold() const;

    // Counters of the last frame, for tests and benchmarks.
    int QuadsSubmitted() const { return _quads; }
    int TextsNoted() const { return _texts; }
    int NotdefGlyphs() const { return _notdef; }

    void OnPointerRouting() override;
    void OnLateFrame() override;

private:
    struct Walk {
        Rect rect;
        float pixelScale = 1;
        float alpha = 1;
        bool blocksRaycasts = true;
        std::optional<Rect> clip;
        int order = 0;
    };
    void LayOutCanvas(Canvas& canvas, int order);
    void Visit(SceneObject& object, Walk walk, bool isRoot);
    void Draw();

    FontLibrary _fonts;
    Overlay* _overlay = nullptr;
    std::unique_ptr<GlyphAtlas> _atlas;
    std::unique_ptr<PointerRouter> _router;
    std::vector<Canvas*> _canvases;
    std::vector<DrawnElement> _elements;
    Ref<SceneObject> _selected;
    int _quads = 0;
    int _texts = 0;
    int _notdef = 0;
};

}  // namespace engine::ui
