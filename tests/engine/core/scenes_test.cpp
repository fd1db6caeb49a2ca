/*
 * Checks how scenes are loaded, replaced, added and kept. Scene builders are registered by name
 * once for the suite, and each test loads them into its own world. Immediate loads take effect
 * within the call, requested loads at the end of the frame, and asynchronous ones on a later
 * frame. The tests tell which scenes are present by looking up the marker objects the builders
 * create.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"

namespace {

using engine::LoadMode;

struct Loader : engine::Behaviour {
    std::string target;
    bool loadOnStart = false;
    // Asks for the load from inside a callback, so the scene holding this component must survive
    // until the frame ends.
    void Start() override {
        if (loadOnStart) engine::Scenes().LoadScene(target);
    }
};

struct ScenesTest : ::testing::Test {
    // Runs once before the first test. Registration is static and not tied to a world, so the
    // worlds made later find these names.
    static void SetUpTestSuite() {
        engine::SceneManager::Register("SceneA", [](engine::Scene& s) { s.CreateObject("InA"); });
        engine::SceneManager::Register("SceneB", [](engine::Scene& s) { s.CreateObject("InB"); });
        engine::SceneManager::Register("Keeper", [](engine::Scene& s) {
            auto& keep = s.CreateObject("Service");
            engine::DontDestroyOnLoad(keep);
            auto& loader = s.CreateObject("Loader").AddComponent<Loader>();
            // Set after AddComponent, which is early enough because these fields are read in
            // Start, and Start waits for the first frame.
            loader.target = "SceneA";
            loader.loadOnStart = true;
        });
    }
    engine::World world;
    void Frame() { world.AdvanceFrame(1.0f / 60.0f); }
};

TEST_F(ScenesTest, SingleLoadsReplaceAndAdditiveLoadsAdd) {
    world.Scenes().LoadSceneNow("SceneA");
    world.Scenes().LoadSceneNow("SceneB", LoadMode::Additive);
    EXPECT_NE(engine::Find("InA"), nullptr);
    EXPECT_NE(engine::Find("InB"), nullptr);
    EXPECT_EQ(world.Scenes().ActiveScene()->Name(), "SceneA") << "additive loads keep the active scene";
    // New objects go to the active scene.
    EXPECT_EQ(engine::CreateObject("New").GetScene()->Name(), "SceneA");
    world.Scenes().LoadScene("SceneB");
    EXPECT_NE(engine::Find("InA"), nullptr) << "a load asked for during a frame runs at its end";
    Frame();
    EXPECT_EQ(engine::Find("InA"), nullptr);
    EXPECT_NE(engine::Find("InB"), nullptr);
    // The single load removed both SceneA and the SceneB added earlier, leaving the newly built
    // SceneB alone.
    EXPECT_EQ(world.Scenes().SceneCount(), 1);
}

// Reloading the active scene by its own name: the name outlives the scene that owned it.
TEST_F(ScenesTest, TheActiveSceneReloadsByItsOwnName) {
    world.Scenes().LoadSceneNow("SceneA");
    engine::Scene* again = world.Scenes().LoadSceneNow(world.Scenes().ActiveScene()->Name());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Name(), "SceneA");
    EXPECT_NE(engine::Find("InA"), nullptr);
    // Still one scene: the new instance took the old one's place and was not added beside it.
    EXPECT_EQ(world.Scenes().SceneCount(), 1);
}

TEST_F(ScenesTest, KeepAcrossLoadsAndLoadsAskedForInsideCallbacks) {
    world.Scenes().LoadSceneNow("Keeper");
    Frame();  // Start asks for SceneA; it loads at the end of this frame
    EXPECT_NE(engine::Find("InA"), nullptr);
    // The loader belonged to the Keeper scene and went with it, while the service had been marked
    // to be kept when the scene was built.
    EXPECT_EQ(engine::Find("Loader"), nullptr);
    EXPECT_NE(engine::Find("Service"), nullptr) << "kept objects survive single loads";
}

TEST_F(ScenesTest, AsyncLoadCompletesOnALaterFrameAndWaitsForActivation) {
    world.Scenes().LoadSceneNow("SceneA");
    auto op = world.Scenes().LoadSceneAsync("SceneB");
    // Set before any frame runs, so the load cannot finish first. While it is held back, progress
    // stays at 0.9 and the old scene remains.
    op->allowSceneActivation = false;
    int completed = 0;
    op->completed.AddListener([&] { ++completed; });
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_NE(engine::Find("InA"), nullptr);
    op->allowSceneActivation = true;
    // One frame after the release is enough to swap the scenes and notify the listener once.
    Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(completed, 1);
    EXPECT_NE(engine::Find("InB"), nullptr);
    EXPECT_EQ(engine::Find("InA"), nullptr);

    auto additive = world.Scenes().LoadSceneAsync("SceneA", LoadMode::Additive);
    EXPECT_FALSE(additive->IsDone()) << "never completes within the frame it was asked for";
    Frame();
    EXPECT_TRUE(additive->IsDone());
    // SceneB from the first load plus the added SceneA.
    EXPECT_EQ(world.Scenes().SceneCount(), 2);
}

TEST_F(ScenesTest, UnknownSceneIsAnErrorNotACrash) {
    // A name that was not registered gives null, so a caller must check the result before using
    // the scene.
    EXPECT_EQ(world.Scenes().LoadSceneNow("Nowhere"), nullptr);
}

}  // namespace
