/*
 * Shows or hides the sale badge once at start: by default 5 stored levels show it, 4 do not.
 */
#include "packages/screens/SaleImageComponent.h"

#include "engine/storage/Preferences.h"

namespace packages::screens {

void SaleImageComponent::Start() {
    if (engine::SceneObject* badge = saleImage.Get()) badge->SetActive(engine::Preferences::GetInt(CompletedLevelsPrefs, 0) >= maxLevelCompleted);
}

}  // namespace packages::screens
