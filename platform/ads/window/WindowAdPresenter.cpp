/*
 * Draws ads as ordinary UI canvases built in code. Each full-screen ad gets a new card, while the
 * banner strip is built on first use and then switched on and off. The close button, the countdown
 * and CloseEarly all end in Finish, which removes the card and passes on the result. The widgets
 * hold only a weak reference to the shared state, so they do nothing once the presenter is gone.
 */
#include "platform/ads/window/WindowAdPresenter.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/ads/window/AdCardCountdown.h"

namespace platform {

namespace {
constexpr int kAdSortingOrder = 30000;  // above every game canvas
constexpr float kBannerHeight = 150;     // canvas units of the 1080 × 1920 reference

// A root canvas that survives scene loads, so an ad stays up while the game changes scenes behind
// it.
engine::SceneObject& Canvas(const char* name, int order) {
    auto& object = engine::ui::CreateUIObject(name);
    object.AddComponent<engine::ui::Canvas>().sortingOrder = order;
    engine::DontDestroyOnLoad(object);
    return object;
}

// A child stretched over its parent between the given anchors.
engine::SceneObject& Panel(const char* name, engine::SceneObject& parent, engine::Vec2 anchorMin, engine::Vec2 anchorMax) {
    auto& object = engine::ui::CreateUIObject(name, &parent);
    auto& rect = *object.GetComponent<engine::ui::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsets({0, 0}, {0, 0});
    return object;
}

engine::ui::Text& Label(const char* name, engine::SceneObject& parent, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                        std::string text, float size) {
    auto& label = Panel(name, parent, anchorMin, anchorMax).AddComponent<engine::ui::Text>(std::move(text));
    label.SetFontSize(size);
    label.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    // Text ignores pointer hits, so a tap on the "Close" label reaches the button underneath.
    label.raycastTarget = false;
    return label;
}
}  // namespace

WindowAdPresenter::WindowAdPresenter() = default;

// The pending callback is dropped, not called, so its owner hears nothing during teardown.
WindowAdPresenter::~WindowAdPresenter() { _state->closed = {}; }

void WindowAdPresenter::ShowFullScreen(AdFormat format, double seconds, std::function<void(bool)> closed) {
    // A card still up is replaced, and its callback is overwritten below without being called.
    if (auto* old = _state->card.Get()) engine::Destroy(*old);
    _state->closed = std::move(closed);
    // Captured in place of this, because the widgets belong to the world and can outlive the
    // presenter.
    const std::weak_ptr<State> state = _state;

    auto& card = Canvas("AdTestCard", kAdSortingOrder);
    Panel("Background", card, {0, 0}, {1, 1}).AddComponent<engine::ui::Image>().color = {0.08f, 0.08f, 0.12f, 1};
    Label("Title", card, {0.1f, 0.55f}, {0.9f, 0.7f},
          format == AdFormat::Rewarded ? "Test rewarded video" : "Test interstitial", 90);
    auto& countdown = Label("Countdown", card, {0.1f, 0.42f}, {0.9f, 0.52f}, "", 60);

    // Anchors are fractions of the parent: on a 1080 × 1920 canvas this is about 194 wide and 134
    // high, near the top right corner.
    auto& close = Panel("Close", card, {0.78f, 0.9f}, {0.96f, 0.97f});
    close.AddComponent<engine::ui::Image>().color = {0.85f, 0.85f, 0.85f, 1};
    Label("Label", close, {0, 0}, {1, 1}, "Close", 48).color = engine::Color::Black();
    close.AddComponent<engine::ui::Button>().onClick.AddListener([state] {
        if (auto s = state.lock()) Finish(*s, false);
    });

    card.AddComponent<AdCardCountdown>(seconds, engine::Ref<engine::ui::Text>(countdown), [state] {
        if (auto s = state.lock()) Finish(*s, true);
    });
    _state->card = engine::Ref<engine::SceneObject>(card);
}

// The callback runs last, when the card reference and state.closed are already empty. It may
// therefore show another ad at once, and a second Finish finds nothing to report.
void WindowAdPresenter::Finish(State& state, bool watchedToEnd) {
    if (auto* card = state.card.Get()) engine::Destroy(*card);
    state.card = nullptr;
    if (auto closed = std::exchange(state.closed, {})) closed(watchedToEnd);
}

void WindowAdPresenter::SetBannerVisible(bool visible) {
    _bannerVisible = visible;
    if (visible && !_banner) {
        // One order below the card, at 29999, so a full-screen ad covers the strip.
        auto& strip = Canvas("AdTestBanner", kAdSortingOrder - 1);
        auto& bar = engine::ui::CreateUIObject("Strip", &strip);
        auto& rect = *bar.GetComponent<engine::ui::RectTransform>();
        // Both anchors lie on the bottom edge, so the height comes from sizeDelta alone. The pivot
        // at the bottom makes the strip grow upwards, and a width delta of 0 keeps it as wide as
        // the parent.
        rect.SetAnchors({0, 0}, {1, 0});
        rect.pivot = {0.5f, 0};
        rect.anchoredPosition = {0, 0};
        rect.sizeDelta = {0, kBannerHeight};
        bar.AddComponent<engine::ui::Image>().color = engine::Color::White();
        Label("Label", bar, {0, 0}, {1, 1}, "Test banner", 44).color = engine::Color::Black();
        _banner = engine::Ref<engine::SceneObject>(strip);
    }
    if (auto* banner = _banner.Get()) banner->SetActive(visible);
}

}  // namespace platform
