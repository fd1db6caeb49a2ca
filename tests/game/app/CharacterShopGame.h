#pragma once
// The game as the program runs it headless, past the consent screen to the start screen, with the
// character shop opened by its button as a player opens it.
#include <functional>
#include <memory>

#include "engine/app/EngineSystems.h"
#include "engine/app/TestHarness.h"
#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderDevice.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/app/StartupScene.h"
#include "game/content/SampleScene.h"
#include "packages/screens/LunaVexScreensManager.h"

namespace tests {

struct CharacterShopGame {
    engine::testkit::Harness harness;

    // `before` runs on the fresh store, before the first scene reads it; `device` draws (null: recorded).
    explicit CharacterShopGame(const std::function<void()>& before = {}, std::unique_ptr<engine::RenderDevice> device = nullptr) {
        engine::Screen::SetSize(540, 960);
        const bool drawn = device != nullptr;
        engine::InstallEngineSystems(harness.GetWorld(), {.renderDevice = std::move(device), .headless = !drawn});
        game::app::RegisterStartupScene();
        game::content::RegisterSampleScene();
        engine::Preferences::SetInt("GDPRSigned", 1);
        engine::Preferences::SetInt("FirstLaunch", 0);
        if (before) before();
        harness.GetWorld().Scenes().LoadSceneNow(game::app::kStartupScene);
        harness.RunUntil([] { return Root("StartScreen") && Root("StartScreen")->ActiveSelf(); }, 1200);
        harness.Step(60);
    }

    static engine::SceneObject* Root(const char* name) {
        const auto* manager = engine::FindObjectOfType<packages::screens::LunaVexScreensManager>(true);
        return manager ? manager->Root(name) : nullptr;
    }

    // Taps the middle of an object on the screen, as a finger would.
    void Tap(const engine::SceneObject& object) {
        const engine::Rect r = object.GetComponent<engine::ui::RectTransform>()->ScreenRect();
        harness.Tap({r.x + r.width / 2, r.y + r.height / 2});
    }
    void Tap(const char* name) { Tap(*engine::Find(name)); }

    void OpenShop() {
        Tap("Button_Shop");
        harness.Step(30);
    }
};

}  // namespace tests
