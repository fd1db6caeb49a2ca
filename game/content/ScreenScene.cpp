/*
 * Fills the layout registry with the component, method and tag names that a layout may use, then
 * builds the screens scene from its layout. BuildScreenScene registers the types first, so the
 * names are known when the layout is built, and adds the developer tools last. A component entry
 * is a lambda that puts a component on the object handed to it, while a method entry looks its
 * component up on the target and does nothing when the target has none. One static flag keeps the
 * game's own registrations from running twice.
 */
#include "game/content/ScreenScene.h"

#include "game/ads/BannerBackground.h"

#include "packages/character-shop/CharacterShopLayout.h"

#include "engine/audio/AudioSource.h"
#include "game/content/ShopLayoutTypes.h"
#include "engine/core/SceneObject.h"
#include "game/dev/DevLayoutTypes.h"
#include "game/content/SoundClips.h"
#include "game/l10n/GdprTermsLocalization.h"
#include "game/l10n/L10nLayoutTypes.h"
#include "game/hero/CustomReloadScene.h"
#include "game/hero/ReturnButton.h"
#include "game/level/CustomLevelLoader.h"
#include "game/level/SprintsLayoutTypes.h"
#include "game/sound/ChangeableNumberSoundEffects.h"
#include "game/sound/GameStarsSoundController.h"
#include "game/sound/ResultStarsSoundController.h"
#include "game/ui/GetXLayoutTypes.h"
#include "game/ui/LevelScreensLayoutTypes.h"
#include "game/ui/StarsLayoutTypes.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/screens/layout/LayoutRegistry.h"
#include "packages/screens/layout/ScreenLayout.h"
#include "packages/screens/layout/ScreensLayoutTypes.h"
#include "packages/screens/missions/MissionsLayoutTypes.h"

namespace game::content {
namespace {
using packages::screens::LayoutRegistry;

// Only the CustomLevelLoader entry reads the layout's fields. The other component entries ignore
// them, so fields written for those in a layout have no effect here.
void RegisterGameTypes() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    registry.AddComponent("CustomLevelLoader", [](engine::SceneObject& object, const engine::Json& fields,
                                                  packages::screens::LayoutBuild& build) {
        // An object that already carries a wrapper keeps it, and otherwise one is added before the
        // loader, so the loader never stands on an object without a wrapper.
        if (object.GetComponent<packages::screens::BaseGameWrapper>() == nullptr) {
            object.AddComponent<packages::screens::BaseGameWrapper>();
        }
        auto& loader = object.AddComponent<level::CustomLevelLoader>();
        if (auto it = fields.find("checkObjects"); it != fields.end() && it->is_array()) {
            // The list gets its full size before any reference is asked for, because the callbacks
            // write by index. With three entries, slots 0, 1 and 2 exist whatever order the
            // targets arrive in.
            loader.checkObjects.resize(it->size());
            // The callbacks hold this reference instead of the local `loader`, and test it before
            // they write, so one that runs once the loader is gone changes nothing.
            const engine::Ref<level::CustomLevelLoader> ref(&loader);
            for (std::size_t i = 0; i < it->size(); ++i) {
                // An entry that is not a string still makes a request, with an empty name, and
                // keeps its index. For ["A", 5, "B"] the target of "B" lands in slot 2, not slot
                // 1.
                build.Reference(object, (*it)[i].is_string() ? (*it)[i].get<std::string>() : "", [ref, i](engine::SceneObject* target) {
                    if (ref) ref->checkObjects[i] = target;
                });
            }
        }
    });
    // The layout's string argument is passed on unchanged as the scene name.
    registry.AddMethod("CustomLevelLoader.StartAsyncLoad", [](engine::SceneObject& target, const std::string& scene) {
        if (auto* loader = target.GetComponent<level::CustomLevelLoader>()) loader->StartAsyncLoad(scene);
    });
    registry.AddMethod("CustomLevelLoader.LoadScene", [](engine::SceneObject& target, const std::string& scene) {
        if (auto* loader = target.GetComponent<level::CustomLevelLoader>()) loader->LoadScene(scene);
    });
    registry.AddComponent("ChangeableNumberSoundEffects", [](engine::SceneObject& object, const engine::Json&,
                                                             packages::screens::LayoutBuild&) {
        object.AddComponent<sound::ChangeableNumberSoundEffects>();
    });
    registry.AddComponent("ReturnButton", [](engine::SceneObject& object, const engine::Json&, packages::screens::LayoutBuild&) {
        object.AddComponent<level::ReturnButton>();
    });
    registry.AddComponent("CustomReloadScene", [](engine::SceneObject& object, const engine::Json&, packages::screens::LayoutBuild&) {
        object.AddComponent<level::CustomReloadScene>();
    });
    // The argument is ignored: the method takes one only to fit the registry's signature.
    registry.AddMethod("CustomReloadScene.ReloadSceneForRewarded", [](engine::SceneObject& target, const std::string&) {
        if (auto* reload = target.GetComponent<level::CustomReloadScene>()) reload->ReloadSceneForRewarded();
    });
    registry.AddComponent("GdprTermsLocalization", [](engine::SceneObject& object, const engine::Json&, packages::screens::LayoutBuild&) {
        object.AddComponent<l10n::GdprTermsLocalization>();
    });
    // The banner's backdrop on the loading scene's "Canvas", where the ad policy finds it in the first level.
    registry.AddComponent("AdsBackgroundRescalingComponent", [](engine::SceneObject& object, const engine::Json&, packages::screens::LayoutBuild&) {
        object.AddComponent<ads::AdsBackgroundRescalingComponent>();
    });
    // The loading scene's objects that the map builder removes once the first level stands.
    registry.AddTag("LoadingCanvas");
    registry.AddTag("LoadingMainCamera");
}
// The star sounds of the screens: the in-level bar's and the final screen's, each on its own source.
void RegisterStarSounds() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    registry.AddComponent("GameStarsSoundController", [](engine::SceneObject& object, const engine::Json&, packages::screens::LayoutBuild&) {
        // The source goes on before the controller and does not play on awake, so showing the
        // object makes no sound by itself.
        object.AddComponent<engine::AudioSource>().SetPlayOnAwake(false);
        object.AddComponent<sound::GameStarsSoundController>(Clips().progressStar);
    });
    registry.AddComponent("ResultStarsSoundController", [](engine::SceneObject& object, const engine::Json&, packages::screens::LayoutBuild&) {
        object.AddComponent<engine::AudioSource>().SetPlayOnAwake(false);
        auto& sounds = object.AddComponent<sound::ResultStarsSoundController>();
        // The list must hold at least three clips. Their order decides which star gets which
        // sound, with index 0 for the first.
        const auto& clips = Clips().resultStars;
        sounds.resultFirstClip = clips.at(0);
        sounds.secondFirstClip = clips.at(1);
        sounds.thirdFirstClip = clips.at(2);
    });
}
}  // namespace

// Can be called repeatedly. The four package and ui registrations above the guard run on each
// call, the rest once per run of the program, so anything added below the guard must not rely on
// being registered again.
void RegisterScreenLayoutTypes() {
    static bool registered = false;
    packages::screens::RegisterScreensLayoutTypes();
    ui::RegisterLevelScreensLayoutTypes();
    ui::RegisterGetXLayoutTypes();
    ui::RegisterStarsLayoutTypes();
    if (registered) return;
    // Set before the registrations, not after, so a call made from inside one of them would return
    // at the guard instead of starting the list again.
    registered = true;
    RegisterGameTypes();
    game::level::RegisterSprintsLayoutTypes();
    dev::RegisterDevLayoutTypes();
    l10n::RegisterL10nLayoutTypes();
    packages::screens::missions::RegisterMissionsLayoutTypes();
    RegisterStarSounds();
    RegisterShopLayoutTypes();
    packages::character_shop::RegisterCharacterShopLayoutTypes();
}

// The scene handed in is not used. Registering the types here means a caller can load the scene
// without any setup call of its own.
void BuildScreenScene(engine::Scene&) {
    RegisterScreenLayoutTypes();
    packages::screens::ScreenLayout::BuildScene(ScreenSceneName);
    dev::BuildDevTools();
}

// Stores the builder under the scene's name. Nothing is built by this call.
void RegisterScreenScene() { engine::SceneManager::Register(ScreenSceneName, BuildScreenScene); }

}  // namespace game::content
