#pragma once
// The sale badge: shown once enough levels were played without opening the shop.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace packages::screens {

class SaleImageComponent final : public engine::Behaviour {
public:
    static constexpr const char* CompletedLevelsPrefs = "CompletedLevelsWithoutOpeningStore";

    engine::Ref<engine::SceneObject> saleImage;
    int maxLevelCompleted = 5;

    void Start() override;
};

}  // namespace packages::screens
