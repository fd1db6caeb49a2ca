// Every layout file in assets/screens names only what the game registers and builds without a
// refused value or a path that leads nowhere.
#include <gtest/gtest.h>

#include "engine/app/TestHarness.h"
#include "engine/assets/TextResources.h"
#include "engine/core/World.h"
#include "game/content/ScreenScene.h"
#include "packages/screens/layout/ScreenLayout.h"

namespace {

using packages::screens::ScreenLayout;

TEST(ScreenLayouts, EveryLayoutNamesWhatTheGameKnowsAndBuildsClean) {
    game::content::RegisterScreenLayoutTypes();
    for (const std::string& scene : ScreenLayout::AllSceneNames()) {
        SCOPED_TRACE(scene);
        const std::optional<std::string> text = engine::TextResources::Read(ScreenLayout::PathFor(scene));
        ASSERT_TRUE(text.has_value());
        const std::optional<engine::Json> layout = engine::ParseJson(*text);
        ASSERT_TRUE(layout.has_value()) << "not JSON";
        for (const auto& problem : ScreenLayout::Check(*layout)) ADD_FAILURE() << problem.where << ": " << problem.what;
        engine::testkit::Harness harness;
        std::vector<packages::screens::LayoutProblem> problems;
        ScreenLayout::Build(*layout, &problems);
        for (const auto& problem : problems) ADD_FAILURE() << problem.where << ": " << problem.what;
    }
}

}  // namespace
