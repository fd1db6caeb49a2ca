#pragma once
// Shows the ad stand-in's ads in the window: a full-screen test card with a countdown and a close
// button, and a banner strip along the bottom, drawn with the engine's UI widgets. The card
// closes by itself when its countdown ends (watched to the end) or by its close button (early).
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "platform/ads/AdPresenter.h"

namespace platform {

class WindowAdPresenter final : public AdPresenter {
public:
    WindowAdPresenter();
    WindowAdPresenter(const WindowAdPresenter&) = delete;
    WindowAdPresenter& operator=(const WindowAdPresenter&) = delete;
    ~WindowAdPresenter() override;

    void ShowFullScreen(AdFormat format, double seconds, std::function<void(bool watchedToEnd)> closed) override;
    void CloseEarly() override { Finish(*_state, false); }
    bool IsShowingFullScreen() const override { return static_cast<bool>(_state->closed); }
    void SetBannerVisible(bool visible) override;
    bool BannerVisible() const override { return _bannerVisible; }

    // The card and the strip while they are up, for tests.
    engine::SceneObject* Card() const { return _state->card.Get(); }
    engine::SceneObject* Banner() const { return _banner.Get(); }

private:
    struct State {
        std::function<void(bool)> closed;
        engine::Ref<engine::SceneObject> card;
    };
    // Takes the card down and reports how it closed, once.
    static void Finish(State& state, bool watchedToEnd);

    // Shared with the card's widgets, which may outlive this presenter at the world's end.
    // The card and strip belong to the world and go with it.
    std::shared_ptr<State> _state = std::make_shared<State>();
    engine::Ref<engine::SceneObject> _banner;
    bool _bannerVisible = false;
};

}  // namespace platform
