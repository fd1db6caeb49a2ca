/*
 * Small testers' shortcuts: scene loads, a colour switch, a screens toggle and a stored day
 * counter. Both components check for a distribution build in Awake and remove themselves there.
 */
#include "game/dev/DevLevelControl.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/fx/ColorChanger.h"
#include "packages/build-info/BuildManifestProvider.h"
#include "packages/screens/LunaVexScreensManager.h"

namespace game::dev {
namespace {
// The testers' tools exist only outside distribution builds.
bool RemovedInDistribution(engine::Component& tool) {
    if (!packages::buildinfo::BuildManifestProvider::IsDistributionBuild()) return false;
    // Disabled before the destroy is requested; the true result lets DevPanel::Awake skip reading
    // its stored day.
    tool.SetEnabled(false);
    engine::Destroy(tool);
    return true;
}
}  // namespace

void DevLevelControl::Awake() { RemovedInDistribution(*this); }

void DevLevelControl::Start() { _manager = engine::FindObjectOfType<packages::screens::LunaVexScreensManager>(true); }

void DevLevelControl::LoadBlackLevel() { engine::Scenes().LoadScene(BlackLevelScene); }
void DevLevelControl::LoadAdsLevel() { engine::Scenes().LoadScene(AdsLevelScene); }
void DevLevelControl::LoadSampleScene() { engine::Scenes().LoadScene(SampleSceneName); }

void DevLevelControl::SetColor(int i) {
    if (auto* changer = engine::FindObjectOfType<fx::ColorChanger>()) changer->SetColors(i);
}

void DevLevelControl::ResetUI() {
    // Flips the manager's own active flag. The reference is kept from Start, so the next press can
    // still reach the object while it is inactive.
    if (_manager) _manager->Object().SetActive(!_manager->Object().ActiveSelf());
}

void DevPanel::Awake() {
    if (RemovedInDistribution(*this)) return;
    // With nothing stored the day is 1, so the first NextDay stores and shows 2.
    nowDay = engine::Preferences::GetInt(DayKey, 1);
}

void DevPanel::NextDay() {
    ++nowDay;
    engine::Preferences::SetInt(DayKey, nowDay);
    ShowDay();
}

void DevPanel::ShowDay() {
    if (previewText) previewText->SetText(std::to_string(nowDay));
}

}  // namespace game::dev
