/*
 * Checks two reactions to a cut: an obstacle's material whose glow fades out, and the choice
 * between two faces by the share of cubes left. The fade runs over harness steps and is sampled
 * early and late, while the face is chosen within the SetEmoji call.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/cutting/SetMaterialAfterCut.h"
#include "game/cutting/emojiHandler.h"
#include "tests/game/cutting/CutScene.h"

namespace {

TEST(SetMaterialAfterCut, SwapsTheMaterialAndFadesItsGlowToBlack) {
    tests::CutScene scene;
    auto& obstacle = engine::CreateObject("Obstacle");
    auto& renderer = obstacle.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube);
    auto glowing = engine::MakeMaterial("Glow", engine::ShaderKind::Lit);
    glowing->SetColor("_EmissionColor", {1, 1, 1, 1});
    auto& reaction = obstacle.AddComponent<game::level::SetMaterialAfterCut>(&renderer, glowing);
    scene.harness.Step(1);

    reaction.FullyCut();
    // Losing 5 % a step leaves about 0.95 * 0.95 * 0.95 = 0.86 after three steps, between the two
    // bounds below.
    scene.harness.Step(3);
    const engine::Color early = renderer.GetMaterial().GetColor("_EmissionColor");
    EXPECT_LT(early.r, 1.0f);
    EXPECT_GT(early.r, 0.5f) << "5 % a step: a slow fade";
    scene.harness.Step(600);
    const engine::Color late = renderer.GetMaterial().GetColor("_EmissionColor");
    EXPECT_LT(late.r, 1e-4f);
    // Only the colour goes to zero; the alpha stays at 1.
    EXPECT_FLOAT_EQ(late.a, 1.0f);
    EXPECT_EQ(glowing->GetColor("_EmissionColor"), (engine::Color{1, 1, 1, 1})) << "the shared material keeps its glow";
}

struct EmojiCase {
    int current;
    int max;
    bool smile;  // the first reaction shows
};

class EmojiChoice : public ::testing::TestWithParam<EmojiCase> {};

TEST_P(EmojiChoice, ShowsTheFirstFaceOnlyWhenMoreThanEightyPercentAreLeft) {
    tests::CutScene scene;
    auto& first = engine::CreateObject("Steck1");
    auto& second = engine::CreateObject("Steck2");
    // The first argument is null, so the choice of face must work without it.
    auto& handler = engine::CreateObject("Emoji").AddComponent<game::level::emojiHandler>(nullptr, &first, &second);
    const EmojiCase c = GetParam();
    handler.SetEmoji(c.current, c.max);
    EXPECT_EQ(first.ActiveSelf(), c.smile);
    EXPECT_EQ(second.ActiveSelf(), !c.smile);
}

// The limit belongs to the second face: 8 of 10 is exactly 80 % and shows it, 81 of 100 does not.
// With 0 of 0 there is no share to work out, and the second face shows.
INSTANTIATE_TEST_SUITE_P(Shares, EmojiChoice,
                         ::testing::Values(EmojiCase{10, 10, true}, EmojiCase{9, 10, true}, EmojiCase{81, 100, true},
                                           EmojiCase{8, 10, false}, EmojiCase{4, 10, false}, EmojiCase{0, 10, false},
                                           EmojiCase{0, 0, false}));

}  // namespace
