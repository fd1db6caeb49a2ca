#pragma once
// The background music on "LoopController": one loop of the current world, or the crystal-rush loop,
// played only when the configuration allows music and the sound setting is on.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "packages/screens/BaseScreenController.h"

namespace engine {
class AudioSource;
}
namespace packages::remoteconfig {
class LunavexConfig;
}

namespace packages::screens {
class IBaseGameWrapper;
}

namespace game::sound {

class BackGroundSound final : public packages::screens::BaseScreenController {
public:
    static constexpr const char* LoopNumProperty = "Loop";
    static constexpr int StartDelayFrames = 10;

    BackGroundSound() = default;
    BackGroundSound(std::vector<engine::AudioClipPtr> loops, engine::AudioClipPtr crystalLoop)
        : _loops(std::move(loops)), _crystaslLoop(std::move(crystalLoop)) {}

    void Awake() override;
    void Start() override;

    void PlayMusic(bool isSoundEnabledbySettings);
    void ChangeLoop(int num);

    int LoopNumber() const { return _loopNumber; }
    // The clip the current loop number picks; a stored number past the last loop picks the first.
    const engine::AudioClipPtr& SelectedLoop() const;

private:
    engine::Routine PlayAfterDelay(bool isSoundEnabledbySettings);

    std::shared_ptr<packages::remoteconfig::LunavexConfig> _lunavexConfig;
    int _loopNumber = 0;
    std::vector<engine::AudioClipPtr> _loops;
    engine::AudioClipPtr _crystaslLoop;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<packages::screens::IBaseGameWrapper> _gameWrapper;
};

}  // namespace game::sound
