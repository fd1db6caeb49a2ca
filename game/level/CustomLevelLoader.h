#pragma once
// The game's level loader. At start-up it preloads the current level's composition while the loading
// bar runs, then either waits for the consent screen's Play or goes on: it passes the consent to the
// ad mediation service, activates the ads object and loads the game scene beside the loading scene.
// Every restart and next level reloads the active scene, after the interstitial the ad pacing allows,
// or at once while one of the check objects is active.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "packages/screens/ILevelLoader.h"

namespace packages::remoteconfig {
class LunavexConfig;
}
namespace packages::screens {
class IBaseGameWrapper;
}
namespace game::ads {
class ZarvoAdsManager;
}

namespace game::level {

class NextLevelPreload;

class CustomLevelLoader final : public engine::Behaviour, public packages::screens::ILevelLoader {
public:
    static constexpr int MaxCheckObjects = 20;
    static constexpr const char* ConsentRootName = "GDPR";
    static constexpr const char* PlayButtonName = "Button_Play";
    static constexpr const char* InitObjectName = "InitObject";
    static constexpr const char* AdsObjectName = "AdsManager";

    std::vector<engine::Ref<engine::SceneObject>> checkObjects;

    void Start() override;

    void ReloadScene(const std::string& adName) override;
    void StartAsyncLoad(const std::string& sceneName) override;
    void LoadScene(const std::string&) override {}

    bool ConsentShown() const { return _consentShown; }
    bool Continued() const { return _continued; }
    // The composition index the start-up preloads for a level, given the store's count.
    static int StartUpIndex(int level, int count, const NextLevelPreload& chooser);

private:
    void FindCollaborators();
    void OnCompositionLoaded(const std::string& sceneName);
    void Continue(const std::string& sceneName, bool buttonClicked);
    void ReloadActiveScene();
    packages::screens::IBaseGameWrapper* Wrapper();

    engine::Ref<engine::Component> _baseGameWrapper;
    engine::Ref<engine::SceneObject> _preloadStore;
    engine::Ref<ads::ZarvoAdsManager> _zarvoAdsManager;
    std::shared_ptr<packages::remoteconfig::LunavexConfig> _lunavexConfig;
    bool _found = false;
    bool _consentShown = false;
    bool _continued = false;
    bool _startUpBegun = false;
};

}  // namespace game::level
