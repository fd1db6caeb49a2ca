/*
 * Turns the canvases of a world into one flat list of drawn elements and uses that list for both
 * pointer hits and drawing. ResolveLayout rebuilds the list by walking each canvas depth first,
 * handing rectangle, scale, alpha and clip down from parent to child. Painting reads it front to
 * back and RaycastTopmost back to front, so what is drawn last is hit first. The list holds raw
 * graphic pointers, so it must be rebuilt after anything that may destroy elements and before it
 * is read again.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HandlerDispatch.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SystemLanguage.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {
// No clip means unbounded, so the first mask's rectangle is taken whole. Rectangles that don't
// overlap give a zero-sized clip, not nullopt, which would lift the clipping. Clip {0, 0, 100,
// 100} with {80, 50, 50, 100} gives {80, 50, 20, 50}.
std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& r) {
    if (!clip) return r;
    const float x0 = std::max(clip->x, r.x);
    const float y0 = std::max(clip->y, r.y);
    const float x1 = std::min(clip->x + clip->width, r.x + r.width);
    const float y1 = std::min(clip->y + clip->height, r.y + r.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

UISystem::UISystem() : _router(std::make_unique<PointerRouter>(*this)) {
    _fonts.SetLanguage(SystemLanguage());
    _canvases.reserve(8);
    _elements.reserve(256);
}

// Defined here because the header only forward-declares PointerRouter, and unique_ptr needs the
// full type to delete it.
UISystem::~UISystem() = default;

UISystem* UISystem::Get() {
    World* world = World::Current();
    return world ? world->GetSubsystem<UISystem>() : nullptr;
}

void UISystem::SetOverlay(Overlay* overlay, bool rasterizeText) {
    // The atlas texture belongs to the old overlay, so it is given back before the pointer to that
    // overlay is replaced.
    if (_atlas) _atlas->Release();
    _atlas.reset();
    _overlay = overlay;
    if (_overlay && rasterizeText) _atlas = std::make_unique<GlyphAtlas>(*_overlay);
}

// At density 2 a pointer has to travel 20 pixels.
float UISystem::DragThreshold() const { return 10.0f * Screen::Density(); }

void UISystem::ResolveLayout() {
    _elements.clear();
    // Visit adds to this count, so it restarts with each pass; otherwise the pointer and late
    // passes of one frame would add up.
    _notdef = 0;
    Canvas::SortedRoots(_canvases);
    for (std::size_t i = 0; i < _canvases.size(); ++i) LayOutCanvas(*_canvases[i], static_cast<int>(i));
}

void UISystem::LayOutCanvas(Canvas& canvas, int order) {
    const float scale = canvas.ScaleFactor();
    Walk walk;
    // Every root starts from the full screen with alpha 1, no clip and raycasts on, the defaults
    // of Walk.
    walk.rect = {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    walk.pixelScale = scale;
    walk.order = order;
    SceneObject& root = canvas.Object();
    if (auto* rt = root.GetComponent<RectTransform>()) {
        // The canvas always covers the screen.
        rt->StretchToParent();
        rt->pivot = {0, 0};
        rt->Resolve(walk.rect, scale);
    }
    Visit(root, walk, true);
}

// The walk is passed by value: changes made here reach the children but not the siblings. An
// inactive object drops its whole subtree.
void UISystem::Visit(SceneObject& object, Walk walk, bool isRoot) {
    if (!object.ActiveInHierarchy()) return;
    if (auto* rt = object.GetComponent<RectTransform>()) {
        // The root was already resolved in LayOutCanvas, against the screen.
        if (!isRoot) rt->Resolve(walk.rect, walk.pixelScale);
        walk.rect = rt->ScreenRect();
        walk.pixelScale = rt->PixelScale();
        // Arranging comes before the loop over the children, whose own Resolve then works from
        // what the group has set.
        if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange(*rt);
    }
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        // The reset comes before this group's own values are applied, so those still count. Under
        // a parent of alpha 0.5, a group of alpha 0.5 gives 0.25, or 0.5 when it ignores its
        // parents.
        if (group->ignoreParentGroups) {
            walk.alpha = 1;
            walk.blocksRaycasts = true;
        }
        walk.alpha *= group->alpha;
        // A group can switch raycasts off for its subtree but not on again, unless it ignores its
        // parents.
        walk.blocksRaycasts = walk.blocksRaycasts && group->blocksRaycasts;
    }
    const Mask* mask = object.GetComponent<Mask>();
    const bool masking = mask && mask->Enabled();
    for (int i = 0; i < object.ComponentCount(); ++i) {
        auto* graphic = dynamic_cast<Graphic*>(&object.ComponentAt(i));
        if (!graphic || !graphic->Enabled()) continue;
        if (auto* text = dynamic_cast<Text*>(graphic)) {
            text->EnsureLayout(_fonts, walk.rect, walk.pixelScale);
            _notdef += text->NotdefCount();
        }
        DrawnElement e;
        e.graphic = graphic;
        e.screenRect = walk.rect;
        // This is the clip inherited from above; the object's own mask is not in it yet.
        e.clip = walk.clip;
        e.blocksRaycasts = walk.blocksRaycasts;
        e.alpha = walk.alpha;
        e.pixelScale = walk.pixelScale;
        e.canvasOrder = walk.order;
        e.visible = !masking || mask->showMaskGraphic;
        _elements.push_back(e);
    }
    // Done after the object's own graphics are listed, so a mask cuts its descendants and not
    // itself. Nested masks can only shrink the clip.
    if (masking) walk.clip = Intersect(walk.clip, walk.rect);
    // Children follow their parent in the list, and later siblings follow earlier ones, so they
    // are drawn on top.
    for (int i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), walk, false);
}

Graphic* UISystem::RaycastTopmost(Vec2 screen) const {
    for (auto it = _elements.rbegin(); it != _elements.rend(); ++it) {
        const DrawnElement& e = *it;
        // The visible flag is left out of these tests, so a mask with a hidden graphic can still
        // be hit.
        if (!e.blocksRaycasts || !e.graphic->raycastTarget) continue;
        if (e.clip && !e.clip->Contains(screen)) continue;
        if (!e.graphic->HitTest(e.screenRect, screen)) continue;
        return e.graphic;
    }
    return nullptr;
}

void UISystem::SetSelected(SceneObject* object) {
    SceneObject* previous = _selected.Get();
    if (previous == object) return;
    // Stored before the handler runs, so OnDeselect already sees the new selection.
    _selected = object;
    if (previous) {
        PointerEventData data;
        SendTo<IDeselectHandler>(previous, "OnDeselect", [&](IDeselectHandler& h) { h.OnDeselect(data); });
    }
}

void UISystem::SendText(std::string_view utf8) {
    SendTo<ITextInputHandler>(_selected.Get(), "OnTextInput", [&](ITextInputHandler& h) { h.OnTextInput(utf8); });
}

void UISystem::SendBackspace() {
    SendTo<ITextInputHandler>(_selected.Get(), "OnBackspace", [&](ITextInputHandler& h) { h.OnBackspace(); });
}

void UISystem::SendSubmit() {
    SendTo<ITextInputHandler>(_selected.Get(), "OnSubmit", [&](ITextInputHandler& h) { h.OnSubmit(); });
}

void UISystem::OnPointerRouting() {
    const Input* input = Input::Get();
    if (!input) return;
    // Laid out again only after a handler ran: it may have moved, hidden or destroyed elements,
    // and a frame of plain pointer moves then costs one layout.
    bool stale = true;
    for (const PointerEvent& event : input->FrameEvents()) {
        if (stale) ResolveLayout();
        stale = _router->Route(event);
    }
    // Text goes out after the pointer events, so it reaches whatever object they left selected.
    // The selection is read anew for each send.
    for (const std::string& text : input->FrameText()) SendText(text);
    for (const Input::EditKey key : input->FrameEditKeys()) {
        if (key == Input::EditKey::Backspace) {
            SendBackspace();
        } else {
            SendSubmit();
        }
    }
}

void UISystem::OnLateFrame() {
    ResolveLayout();
    Draw();
}

void UISystem::Draw() {
    DrawContext context(_overlay, _fonts, _atlas.get());
    for (const DrawnElement& e : _elements) {
        if (!e.visible) continue;
        context.SetClip(e.clip);
        const Outline* outline = e.graphic->GetComponent<Outline>();
        if (outline && outline->Enabled()) {
            context.SetOutline(outline->effectColor,
                               {outline->effectDistance.x * e.pixelScale, outline->effectDistance.y * e.pixelScale});
        } else {
            // One context serves all elements, so the outline is cleared explicitly where an
            // element has none.
            context.SetOutline(std::nullopt, {});
        }
        World::Call(e.graphic, "Draw", [&] { e.graphic->Draw(context, e.screenRect, e.alpha); });
    }
    _quads = context.QuadCount();
    _texts = context.TextCount();
}

}  // namespace engine::ui
