/*
 * Connects a screen to its game state store and level loader, and finds its child objects by name.
 * The screens manager's objects are preferred; without a manager the controller uses components on
 * its own object, adding a store if there is none. The accessors repeat the search when needed, so
 * they also work before OnEnable.
 */
#include "packages/screens/BaseScreenController.h"

#include <string>

#include "engine/core/World.h"
#include "packages/diagnostics/Utils.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/screens/LunaVexScreensManager.h"

namespace packages::screens {

// Searches at most two levels down and returns the first match, or null. A child's own children
// come before the next child: with children A and X, where A also holds an X, the deeper search
// returns the X inside A.
engine::SceneObject* FindElement(const engine::SceneObject& parent, std::string_view elementName, bool findInChilds) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        engine::SceneObject& child = parent.Child(i);
        if (child.Name() == elementName) return &child;
        if (!findInChilds) continue;
        for (int j = 0; j < child.ChildCount(); ++j) {
            if (child.Child(j).Name() == elementName) return &child.Child(j);
        }
    }
    return nullptr;
}

void BaseScreenController::OnEnable() { FindCollaborators(); }

void BaseScreenController::FindCollaborators() {
    _collaboratorsFound = true;
    _scenManager = engine::FindObjectOfType<LunaVexScreensManager>();
    if (auto* manager = _scenManager.Get()) {
        // Cleared first, so that results from an earlier search do not survive when the manager no
        // longer names an object.
        _baseWrapper = {};
        _levelLoader = {};
        if (engine::SceneObject* wrapperObject = manager->BaseWrapperObject()) {
            _baseWrapper = wrapperObject->GetComponent<IBaseGameWrapper>();
        }
        if (engine::SceneObject* loaderObject = manager->LevelLoaderObject()) {
            _levelLoader = loaderObject->GetComponent<ILevelLoader>();
        }
        if (_baseWrapper) return;
        // A manager that names no store object: the controller keeps a store of its own, as without one.
        _baseWrapper = GetInterface<IBaseGameWrapper>();
        // Adds a store only when the object has none, so repeated searches do not pile up
        // components.
        if (!_baseWrapper) _baseWrapper = &Object().AddComponent<BaseGameWrapper>();
        return;
    }
    auto* own = GetComponent<IBaseGameWrapper>();
    _baseWrapper = own != nullptr ? own : &Object().AddComponent<BaseGameWrapper>();
    _levelLoader = GetComponent<ILevelLoader>();
}

IBaseGameWrapper* BaseScreenController::BaseWrapper() {
    // Searches again when the store has gone, for example with its object.
    if (!_collaboratorsFound || !_baseWrapper) FindCollaborators();
    return _baseWrapper.Get();
}

ILevelLoader* BaseScreenController::LevelLoader() {
    // A null loader is a valid result, since a screen may have none, so it does not trigger
    // another search.
    if (!_collaboratorsFound) FindCollaborators();
    return _levelLoader.Get();
}

engine::SceneObject& BaseScreenController::GetElement(std::string_view elementName, bool FindInChilds) const {
    engine::SceneObject* found = FindElement(Object(), elementName, FindInChilds);
    // The dereference below relies on LogAndCrash not returning.
    if (found == nullptr) diagnostics::Utils::LogAndCrash(std::string(elementName) + " are not found!");
    return *found;
}

}  // namespace packages::screens

namespace packages::screens {
// Replaces only the manager reference. The store and loader already found stay in use, and the
// next FindCollaborators overwrites this manager with the one it finds in the scene.
void BaseScreenController::SetScenManager(LunaVexScreensManager* manager) { _scenManager = manager; }
}  // namespace packages::screens
