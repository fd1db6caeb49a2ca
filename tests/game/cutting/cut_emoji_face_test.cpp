// The level's reaction face: hidden until a group of cubes reports, then it pops up with the face for
// how much was cut and goes again.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/content/EmojiFace.h"
#include "game/cutting/emojiHandler.h"
#include "tests/game/cutting/CutScene.h"

namespace {

struct Reaction {
    int left;
    int of;
    const char* shown;
    const char* hidden;
};

TEST(EmojiFace, PopsUpWithTheFaceForWhatWasCutAndGoesAgain) {
    for (const Reaction r : {Reaction{10, 10, "Glum", "Smile"}, Reaction{2, 10, "Smile", "Glum"}}) {
        tests::CutScene scene;
        engine::SceneObject& camera = engine::CreateObject("Main Camera");
        camera.AddComponent<engine::Camera>();
        engine::SceneObject& face = game::content::EmojiFace(camera);
        scene.harness.Step(5);
        EXPECT_EQ(face.LocalScale(), (engine::Vec3{0, 0, 0})) << "hidden before any group reports";

        auto* handler = face.GetComponent<game::level::emojiHandler>();
        ASSERT_NE(handler, nullptr);
        handler->SetEmoji(r.left, r.of);
        scene.harness.Step(20);
        EXPECT_GT(face.LocalScale().x, 0.5f) << r.left << " of " << r.of << " left";
        EXPECT_TRUE(face.FindChild(r.shown)->ActiveSelf());
        EXPECT_FALSE(face.FindChild(r.hidden)->ActiveSelf());
        scene.harness.Step(120);
        EXPECT_EQ(face.LocalScale(), (engine::Vec3{0, 0, 0})) << "gone again";
    }
}

}  // namespace
