/*
 * Carries start-up from the preload to the game scene, and later reloads the active scene. Control
 * runs through callbacks: StartAsyncLoad begins the preload, OnCompositionLoaded chooses between
 * the consent screen and Continue, and the Play button reaches Continue by its own path. The flags
 * _startUpBegun and _continued let each of those two stages run once per loader. Collaborators are
 * looked up on first need, so the entry points also work before Start has run.
 */
#include "game/level/CustomLevelLoader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ads/ZarvoAdsManager.h"
#include "game/l10n/LunavexGameL10NFactory.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelLoaderFactory.h"
#include "game/level/NextLevelPreload.h"
#include "game/level/NextLevelPreloadFactory.h"
#include "packages/remote-config/LunavexConfig.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "packages/screens/BaseGameWrapper.h"
#include "platform/ads/AdMediation.h"

namespace game::level {

void CustomLevelLoader::Start() { FindCollaborators(); }

void CustomLevelLoader::FindCollaborators() {
    if (_found) return;
    // Set before the lookups, so a collaborator that is missing now is not searched for again;
    // later code has to cope with the empty reference.
    _found = true;
    auto* wrapper = GetComponent<packages::screens::BaseGameWrapper>();
    _baseGameWrapper = wrapper != nullptr ? wrapper : &Object().AddComponent<packages::screens::BaseGameWrapper>();
    // A configuration that throws leaves _lunavexConfig empty, which OnCompositionLoaded treats as
    // the consent form being switched on.
    try {
        _lunavexConfig = packages::remoteconfig::LunavexRemoteConfigFactory::Create();
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Cat("CustomLevelLoader: no configuration: ", e.what()));
    }
    if (engine::SceneObject* manager = engine::Find("GameManager")) _zarvoAdsManager = manager->GetComponent<ads::ZarvoAdsManager>();
}

packages::screens::IBaseGameWrapper* CustomLevelLoader::Wrapper() {
    FindCollaborators();
    // The reference is held as a plain component, so the interface is reached by a cast; callers
    // test the result for null.
    return dynamic_cast<packages::screens::IBaseGameWrapper*>(_baseGameWrapper.Get());
}

// Levels count from 1 and compositions from 0: with 30 compositions, level 30 preloads index 29,
// while level 31 has none of its own and the chooser picks one.
int CustomLevelLoader::StartUpIndex(int level, int count, const NextLevelPreload& chooser) {
    return count < level ? chooser.NextLevel() : level - 1;
}

void CustomLevelLoader::StartAsyncLoad(const std::string& sceneName) {
    FindCollaborators();
    // The bar starts the load once per launch.
    if (_startUpBegun) return;
    _startUpBegun = true;
    engine::SceneObject* consent = engine::Find(ConsentRootName, true);
    engine::SceneObject* play = consent ? consent->FindDescendant(PlayButtonName) : nullptr;
    auto* button = play ? play->GetComponent<engine::ui::Button>() : nullptr;
    if (button == nullptr) {
        engine::Log::Error("CustomLevelLoader: no \"GDPR\" with a \"Button_Play\"; the game goes on without a consent screen");
    } else {
        // The listener outlives this call, so it holds a reference that it tests on each click
        // instead of a bare pointer to the loader.
        const engine::Ref<CustomLevelLoader> self = Self<CustomLevelLoader>();
        button->onClick.AddListener([self, sceneName] {
            if (auto* loader = self.Get()) loader->Continue(sceneName, true);
        });
    }
    // The store comes after the Play listener because a preload may call back at once when the
    // composition is already cached, and the consent screen must have a working button by then.
    LevelLoader& store = LevelLoaderFactory::Find();
    // Only a store that is a component has a scene object to remember; for others _preloadStore
    // stays empty and Continue destroys nothing.
    if (auto* component = dynamic_cast<engine::Component*>(&store)) _preloadStore = &component->Object();
    packages::screens::IBaseGameWrapper* wrapper = Wrapper();
    const int level = wrapper ? wrapper->GetСurrentLevel() : 1;
    const int index = StartUpIndex(level, store.Count(), NextLevelPreloadFactory::Find());
    const engine::Ref<CustomLevelLoader> self = Self<CustomLevelLoader>();
    // The composition itself is ignored: a null one, from a level that could not be built, still
    // lets the start-up go on.
    store.PreLoad(index, [self, sceneName](const LevelCompositionPtr&) {
        if (auto* loader = self.Get()) loader->OnCompositionLoaded(sceneName);
    });
}

void CustomLevelLoader::OnCompositionLoaded(const std::string& sceneName) {
    packages::screens::IBaseGameWrapper* wrapper = Wrapper();
    const bool formOn = !_lunavexConfig || _lunavexConfig->ShowGdprConsentForm();
    // The form needs all of these: it is switched on, a wrapper exists and consent is not signed
    // yet. If the language is Chinese or the canvas group is missing, control falls through to
    // Continue, so the player is not left waiting for a screen that cannot appear.
    if (formOn && wrapper != nullptr && !wrapper->IsGDPRSigned()) {
        const bool chinese = l10n::LunavexGameL10NFactory::IsChinese(l10n::LunavexGameL10NFactory::Create());
        engine::SceneObject* consent = engine::Find(ConsentRootName, true);
        auto* group = consent ? consent->GetComponent<engine::ui::CanvasGroup>() : nullptr;
        if (!chinese && group != nullptr) {
            // The consent object is already in the scene but hidden by its group; alpha makes it
            // visible, and the other two settings let it take the taps.
            group->alpha = 1;
            group->blocksRaycasts = true;
            group->interactable = true;
            _consentShown = true;
            return;  // the player's Play goes on
        }
    }
    Continue(sceneName, false);
}

void CustomLevelLoader::Continue(const std::string& sceneName, bool buttonClicked) {
    // A second tap, or a tap while the scene loads, must not load the game twice.
    if (_continued) return;
    _continued = true;
    packages::screens::IBaseGameWrapper* wrapper = Wrapper();
    // Consent is passed on when it was signed earlier or Play was pressed just now. It goes out
    // before the ads object is activated below, so whatever starts with that object finds it set.
    // Going on without either sends nothing here.
    if ((wrapper != nullptr && wrapper->IsGDPRSigned()) || buttonClicked) platform::AdMediation::Get().SetHasUserConsent(true);
    if (engine::SceneObject* init = engine::Find(InitObjectName, true)) {
        if (engine::SceneObject* ads = init->FindChild(AdsObjectName)) ads->SetActive(true);
    } else {
        engine::Log::Warning("CustomLevelLoader: no \"InitObject\"; the game starts without ads");
    }
    // The game scene brings its own level store; two stores side by side would each pick levels.
    if (engine::SceneObject* store = _preloadStore.Get(); store && store->GetScene() == Object().GetScene()) engine::Destroy(*store);
    // Additive keeps the loading scene in place while the game scene comes in; ReloadActiveScene
    // uses Single instead.
    engine::Scenes().LoadSceneAsync(sceneName, engine::LoadMode::Additive);
}

void CustomLevelLoader::ReloadActiveScene() {
    engine::SceneManager& scenes = engine::Scenes();
    const engine::Scene* active = scenes.ActiveScene();
    if (active == nullptr) {
        engine::Log::Error("CustomLevelLoader: no active scene to reload");
        return;
    }
    scenes.LoadSceneAsync(active->Name(), engine::LoadMode::Single);
}

void CustomLevelLoader::ReloadScene(const std::string& adName) {
    FindCollaborators();
    // Only the first MaxCheckObjects entries count: with 25 in the list, the last 5 are never
    // looked at.
    const std::size_t looked = std::min<std::size_t>(checkObjects.size(), MaxCheckObjects);
    for (std::size_t i = 0; i < looked; ++i) {
        // One active object is enough to skip the interstitial; empty references are passed over.
        if (const engine::SceneObject* object = checkObjects[i].Get(); object && object->ActiveInHierarchy()) {
            ReloadActiveScene();
            return;
        }
    }
    auto* ads = _zarvoAdsManager.Get();
    if (ads == nullptr) {
        // A loader without the ad pacing still reloads; the level must never stall here.
        engine::Log::Error("CustomLevelLoader: no ad pacing on \"GameManager\"; reloading without an interstitial");
        ReloadActiveScene();
        return;
    }
    const engine::Ref<CustomLevelLoader> self = Self<CustomLevelLoader>();
    // The reload hangs on this callback, so the level restarts only once the ad pacing reports
    // back.
    ads->ShowInterstitial(adName, [self] {
        if (auto* loader = self.Get()) loader->ReloadActiveScene();
    });
}

}  // namespace game::level
