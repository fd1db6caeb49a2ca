/*
 * Drives the UI system without a window. UiWorld sets the screen size, adds a UISystem to the
 * harness's world and points it at a RecordingOverlay, which stores what would have been drawn. A
 * test builds canvases, boxes and buttons in canvas units, moves on with Step or Tap, then reads
 * the recorded quads and texts. PointerLog components write the pointer events they receive to a
 * shared list.
 */
#pragma once
// A headless world with input and the UI system, a screen of a chosen size, and an overlay that records.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/core/Core.h"
#include "engine/render/Overlay.h"
#include "engine/ui/UI.h"

namespace uitest {

class RecordingOverlay final : public engine::Overlay {
public:
    // Ids start at 1, and the last id given out is also the number of textures created.
    engine::TextureId CreateTexture(int, int, const std::uint8_t*) override { return ++created; }
    void UpdateTexture(engine::TextureId, int, int, int, int, const std::uint8_t*) override { ++updates; }
    void DestroyTexture(engine::TextureId) override {}
    void Submit(const engine::OverlayQuad& quad) override { quads.push_back(quad); }
    void NoteText(std::string_view text, const engine::Rect& rect) override { texts.emplace_back(std::string(text), rect); }
    // Empties only what was drawn, as between two frames; the texture counters run on so that ids
    // stay unique.
    void Clear() {
        quads.clear();
        texts.clear();
    }
    std::vector<engine::OverlayQuad> quads;
    std::vector<std::pair<std::string, engine::Rect>> texts;
    engine::TextureId created = 0;
    int updates = 0;
};

class UiWorld {
public:
    explicit UiWorld(int width = 1080, int height = 1920) {
        engine::Screen::SetSize(width, height);
        engine::Screen::ResetSafeArea();
        // The world owns the system; ui is only a borrowed pointer, valid as long as harness
        // lives.
        ui = &harness.GetWorld().AddSubsystem(std::make_unique<engine::ui::UISystem>());
        ui->SetOverlay(&overlay, false);
    }
    UiWorld(const UiWorld&) = delete;
    UiWorld& operator=(const UiWorld&) = delete;
    ~UiWorld() {
        // The screen size is shared by the whole process, so a fixed 540 by 960 is put back for
        // whatever runs next, not the size found before.
        engine::Screen::SetSize(540, 960);
        engine::Screen::ResetSafeArea();
    }

    engine::SceneObject& Canvas(int order = 0, const char* name = "Canvas") {
        auto& o = engine::ui::CreateUIObject(name);
        o.AddComponent<engine::ui::Canvas>().sortingOrder = order;
        return o;
    }

    // A rect of size at pos (its centre, from the parent's bottom-left corner), in canvas units.
    static engine::SceneObject& Box(const char* name, engine::SceneObject& parent, engine::Vec2 centre, engine::Vec2 size) {
        auto& o = engine::ui::CreateUIObject(name, &parent);
        auto& rt = *o.GetComponent<engine::ui::RectTransform>();
        // Both anchors sit on one point, so the rect doesn't stretch with its parent and sizeDelta
        // is its actual size.
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.anchoredPosition = centre;
        rt.sizeDelta = size;
        return o;
    }

    static engine::ui::Button& MakeButton(const char* name, engine::SceneObject& parent, engine::Vec2 centre,
                                          engine::Vec2 size) {
        auto& o = Box(name, parent, centre, size);
        o.AddComponent<engine::ui::Image>();
        return o.AddComponent<engine::ui::Button>();
    }

    UiWorld& Step(int frames = 1) {
        harness.Step(frames);
        return *this;
    }
    // Screen pixels of a canvas point for this world's canvas scale (reference width matched).
    engine::Vec2 Px(engine::Vec2 canvasPoint) const {
        // One factor, taken from the width, serves both axes: on a 540-wide screen it is 0.5, and
        // (400, 600) becomes (200, 300).
        const float s = static_cast<float>(engine::Screen::Width()) / 1080.0f;
        return {canvasPoint.x * s, canvasPoint.y * s};
    }
    UiWorld& Tap(engine::Vec2 canvasPoint) {
        harness.Tap(Px(canvasPoint));
        return *this;
    }

    // Members are destroyed in reverse order, so it must stay declared above harness.
    RecordingOverlay overlay;  // outlives the world's UI system
    engine::testkit::Harness harness;
    engine::ui::UISystem* ui = nullptr;
};

// Records which handler calls an object received, in order.
class PointerLog final : public engine::Component,
                         public engine::ui::IPointerDownHandler,
                         public engine::ui::IPointerUpHandler,
                         public engine::ui::IPointerClickHandler,
                         public engine::ui::IPointerExitHandler,
                         public engine::ui::IDeselectHandler {
public:
    // The list is shared so that several objects can write to it, which shows the order of events
    // between them, and it can be read after they are gone.
    explicit PointerLog(std::shared_ptr<std::vector<std::string>> log) : _log(std::move(log)) {}
    void OnPointerDown(engine::ui::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::ui::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::ui::PointerEventData&) override { Note("click"); }
    void OnPointerExit(engine::ui::PointerEventData&) override { Note("exit"); }
    void OnDeselect(engine::ui::PointerEventData&) override { Note("deselect"); }

private:
    // Entries look like "Play:down" for an object named Play.
    void Note(const char* what) { _log->push_back(Name() + ":" + what); }
    std::shared_ptr<std::vector<std::string>> _log;
};

}  // namespace uitest
