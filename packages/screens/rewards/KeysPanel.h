#pragma once
// The row of three chest-room key images, wherever keys are shown (the game screen, the chest room).
// It shows the stored key count, read each time it is enabled; the screens manager hands it a key
// picked up in a level, the chest room takes one per opening and refills all three after an ad.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "packages/screens/BaseScreenController.h"

namespace engine::ui {
class Image;
}
namespace packages::analytics {
class AnalyticsManager;
}

namespace packages::screens::rewards {

class KeysPanel : public BaseScreenController {
public:
    static constexpr int MaxKeys = 3;

    // Set by the scene: a held and a missing key.
    engine::Color _enableColor{1.0f, 0.78f, 0.18f, 1};
    engine::Color _disableColor{0.2f, 0.22f, 0.3f, 0.55f};

    void OnEnable() override;
    void Start() override;

    bool KeysAreAvailable() const { return _activeKeysCount > 0; }
    int ActiveKeysCount() const { return _activeKeysCount; }
    virtual void SetNewKey();
    void UseKey();
    void RestoreKeys();

private:
    void Paint(int index, bool held);

    engine::Ref<analytics::AnalyticsManager> _analitics;
    int _activeKeysCount = 0;
    std::vector<engine::Ref<engine::ui::Image>> _keysImage;
};

}  // namespace packages::screens::rewards
