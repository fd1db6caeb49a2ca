/*
 * Connects the start screen's three buttons to the screens manager. Each handler looks up its
 * references again at click time, so a click after the analytics or screens manager has gone skips
 * that step instead of following a stale pointer.
 */
#include "packages/screens/start/StartScreen.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/LunaVexScreensManager.h"

namespace packages::screens {

void StartScreen::Start() {
    _settingsButton = GetElement("Button_Settings", true).GetComponent<engine::ui::Button>();
    _shopButton = GetElement("Button_Shop", true).GetComponent<engine::ui::Button>();
    _dailyMissions = GetElement("Button_DailyMissions", true).GetComponent<engine::ui::Button>();
    _analytics = engine::FindObjectOfType<analytics::AnalyticsManager>();
    if (auto* button = _settingsButton.Get()) {
        // The handlers capture this and outlive Start. Settings and shop report to analytics
        // before they switch screens; daily missions below only switches.
        button->onClick.AddListener([this] {
            if (auto* analytics = _analytics.Get()) analytics->SettingsClicked();
            if (auto* manager = ScenManager()) manager->ShowSettingsScreen();
        });
    }
    if (auto* button = _shopButton.Get()) {
        button->onClick.AddListener([this] {
            if (auto* analytics = _analytics.Get()) analytics->ShopClicked();
            if (auto* manager = ScenManager()) manager->ShowShopScreen();
        });
    }
    if (auto* button = _dailyMissions.Get()) {
        button->onClick.AddListener([this] {
            if (auto* manager = ScenManager()) manager->ShowDailyMissionsScreen();
        });
    }
}

}  // namespace packages::screens
