/*
 * Keeps what the pop-up needs between presses: the score, the store object and the closing
 * callback. Start fills the references that the click handlers use.
 */
#pragma once
// The rate-us pop-up on "RateUs": "rate" asks the store for a rating, "not now" closes it.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "packages/screens/BaseScreenController.h"
#include "packages/screens/settings/Store.h"

namespace packages::analytics {
class AnalyticsManager;
}
namespace engine::ui {
class Button;
}

namespace packages::screens {

class RateUsScreen final : public BaseScreenController {
public:
    std::string _appstoreID;

    void Start() override;
    void SetScore(int score) { _score = score; }
    // Works before or after Start; an empty function set before Start is replaced by the default.
    void SetNotNowEvent(std::function<void()> notNowEvent) { _notNowClicked = std::move(notNowEvent); }
    int Score() const { return _score; }

    void RateUsClicked();
    void NotNowClicked();

private:
    int Level();

    int _score = 0;
    // Owned here until a press moves it into the runner.
    std::unique_ptr<Store> _store;
    std::function<void()> _notNowClicked;
    engine::Ref<engine::ui::Button> _rateUsButon;
    engine::Ref<engine::ui::Button> _notNowButton;
    engine::Ref<analytics::AnalyticsManager> _analytics;
};

}  // namespace packages::screens
