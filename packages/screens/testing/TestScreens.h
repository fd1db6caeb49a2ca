/*
 * Builds the screens hierarchy from a JSON layout, so tests run the same layout builder and
 * manager component as a layout read from data. BuildScreens prepares the level object first, then
 * builds the canvas and returns its manager. Tests drive that manager and check the outcome with
 * Showing or the recorded final-screen values.
 */
#pragma once
// A screens canvas for tests and test games: "LunavexScreens" with its fifteen roots, each with one child element, a
// "LevelManager" carrying the game state and the default loader, and a final screen that records
// what it is told.
#include <string>

#include "engine/core/World.h"
#include "engine/storage/Json.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/screens/IFinalScreen.h"
#include "packages/screens/LunaVexLevelManager.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/layout/ScreenLayout.h"
#include "packages/screens/layout/ScreensLayoutTypes.h"

namespace packages::screens::testing {

// Both values start at -1, so a test can tell "never told" from a real result of 0.
struct RecordingFinalScreen final : engine::Behaviour, packages::screens::IFinalScreen {
    int stars = -1;
    int diamonds = -1;
    void SetStarsResult(int starsCount) override { stars = starsCount; }
    void SetDiamondResult(int diamondsCount) override { diamonds = diamondsCount; }
};

inline constexpr const char* kScreenRoots[] = {"StartScreen", "Settings", "GDPR", "GameScreen", "PauseScreen",
                                               "FailScreen", "FinalScreen", "RateUs", "ShopScreen", "ChestBoxScreen",
                                               "ChestRoomScreen", "DailyMissions", "NativeShopScreen", "VipLevelScreen"};

// Each root holds "<root>Element"; with `authored` false the level-flow roots are left empty.
inline engine::Json ScreensLayout(bool authored = true) {
    // ReusableUI is added apart from the list because, unlike the screens, it gets no inactive
    // flag and no child.
    engine::Json roots = engine::Json::array();
    roots.push_back({{"name", "ReusableUI"}});
    for (const char* name : kScreenRoots) {
        engine::Json root = {{"name", name}, {"active", false}};
        // For example, "Settings" gets the child "SettingsElement".
        if (authored) root["children"] = engine::Json::array({{{"name", std::string(name) + "Element"}}});
        roots.push_back(root);
    }
    engine::Json manager = {{"type", "LunaVexScreensManager"}, {"baseWrapperObject", "LevelManager"}, {"levelLoaderObject", "LevelManager"}};
    return {{"objects", engine::Json::array({{{"name", "LunavexScreens"}, {"canvas", engine::Json::object()},
                                               {"components", engine::Json::array({manager})}, {"children", roots}}})}};
}

inline packages::screens::LunaVexScreensManager& BuildScreens(bool authored = true) {
    // The layout refers to LevelManager by name for both wrapper and loader, so it has to exist
    // before the build. A second build in the same world reuses it.
    if (!engine::Find("LevelManager", true)) {
        auto& level = engine::CreateObject("LevelManager");
        level.AddComponent<packages::screens::BaseGameWrapper>();
        level.AddComponent<packages::screens::LunaVexLevelManager>();
    }
    // The layout names its component type as a string, so the types are registered before Build
    // reads it.
    packages::screens::RegisterScreensLayoutTypes();
    engine::SceneObject& canvas = *packages::screens::ScreenLayout::Build(ScreensLayout(authored)).at(0);
    // Without authored children there is no FinalScreenElement to find, so the recorder is added
    // only when they exist.
    if (authored) canvas.FindChild("FinalScreen/FinalScreenElement")->AddComponent<RecordingFinalScreen>();
    return *canvas.GetComponent<packages::screens::LunaVexScreensManager>();
}

// False means either inactive or missing. Only the root's own flag counts, not its parents'.
inline bool Showing(const packages::screens::LunaVexScreensManager& manager, const char* root) {
    const engine::SceneObject* object = manager.Root(root);
    return object != nullptr && object->ActiveSelf();
}

}  // namespace packages::screens::testing
