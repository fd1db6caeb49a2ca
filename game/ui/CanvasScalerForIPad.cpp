/*
 * Replaces the scaling of its canvas once, in Awake, on iPads and Android tablets; on other
 * devices the canvas keeps its own settings.
 */
#include "game/ui/CanvasScalerForIPad.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/ui/PlatformUtils.h"
#include "packages/diagnostics/Utils.h"

namespace game::ui {

void CanvasScalerForIPad::Awake() {
    auto* canvas = GetComponent<engine::ui::Canvas>();
    // Checked before the device test, so a missing canvas shows up on phones too.
    if (canvas == nullptr) packages::diagnostics::Utils::LogAndCrash("CanvasScaler does not exist on this canvas");
    if (!PlatformUtils::IsIpad() && !PlatformUtils::IsAndroidTablet()) return;
    canvas->scaleMode = engine::ui::CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {X, Y};
    canvas->matchWidthOrHeight = 1;
}

}  // namespace game::ui
