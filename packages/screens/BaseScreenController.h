#pragma once
// The base of every screen and game controller: finds the game-state store and the level loader
// (from the objects the screens manager names, or on its own object) and looks up named children.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "packages/screens/IBaseGameWrapper.h"
#include "packages/screens/ILevelLoader.h"

namespace engine {
class SceneObject;
}

namespace packages::screens {

class LunaVexScreensManager;

// The first child named elementName: direct children in order, and with findInChilds each child's own
// children right after it (two levels, depth first). Null when none matches.
engine::SceneObject* FindElement(const engine::SceneObject& parent, std::string_view elementName, bool findInChilds);

class BaseScreenController : public engine::Behaviour {
public:
    // Subclasses with an enable step of their own call this first.
    void OnEnable() override;

    // A missing element is a fault of the screen's data: logged as name + " are not found!" and fatal.
    engine::SceneObject& GetElement(std::string_view elementName, bool FindInChilds = false) const;

    LunaVexScreensManager* ScenManager() const { return _scenManager.Get(); }
    void SetScenManager(LunaVexScreensManager* manager);

    // The store and the loader; looked up on first use when asked before this controller was enabled.
    IBaseGameWrapper* BaseWrapper();
    ILevelLoader* LevelLoader();

protected:
    void FindCollaborators();

    engine::Ref<IBaseGameWrapper> _baseWrapper;
    engine::Ref<ILevelLoader> _levelLoader;
    engine::Ref<LunaVexScreensManager> _scenManager;
    bool _collaboratorsFound = false;
};

}  // namespace packages::screens
