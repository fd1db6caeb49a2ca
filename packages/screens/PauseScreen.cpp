#include "packages/screens/PauseScreen.h"

#include "engine/core/World.h"
#include "packages/analytics/AnalyticsManager.h"

namespace packages::screens {

void PauseScreen::SetPausePreset() {
    if (auto* analytics = engine::FindObjectOfType<analytics::AnalyticsManager>()) {
        IBaseGameWrapper* wrapper = BaseWrapper();
        analytics->LevelPaused(wrapper ? wrapper->GetСurrentLevel() : 1);
    }
    GetElement(PausePresetName).SetActive(true);
    GetElement(RestartPresetName).SetActive(false);
}

void PauseScreen::SetRestartPreset() {
    GetElement(PausePresetName).SetActive(false);
    GetElement(RestartPresetName).SetActive(true);
}

}  // namespace packages::screens
