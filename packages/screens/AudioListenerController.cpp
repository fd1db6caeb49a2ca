/*
 * Sets the global volume from the stored sound flag: 1 is full volume, 0 is silence, and nothing
 * stored means sound on.
 */
#include "packages/screens/AudioListenerController.h"

#include "engine/audio/AudioListener.h"
#include "engine/storage/Preferences.h"
#include "packages/screens/LunavexBasePersistentFields.h"

namespace packages::screens {

void AudioListenerController::Start() {
    engine::AudioListener::SetVolume(
        static_cast<float>(engine::Preferences::GetInt(LunavexBasePersistentFields::SettingsSound, 1)));
}

}  // namespace packages::screens
