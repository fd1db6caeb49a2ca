/*
 * Start finds the analytics component by its object's name; a click is reported there first and
 * then opens the settings screen. Each is checked separately, so the screen still opens when
 * analytics is missing.
 */
#include "game/ui/ButtonSettingsHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/LunaVexScreensManager.h"

namespace game::ui {

void ButtonSettingsHandler::Start() {
    if (const engine::SceneObject* object = engine::Find(AnalyticsObjectName)) {
        _analyticsManager = object->GetComponent<packages::analytics::AnalyticsManager>();
    }
}

void ButtonSettingsHandler::SettingsButtonClicked() {
    if (auto* analytics = _analyticsManager.Get()) analytics->SettingsClicked();
    if (auto* manager = ScenManager()) manager->ShowSettingsScreen();
}

}  // namespace game::ui
