/*
 * Checks how a material holds its properties and how renderers share or separate materials. The
 * first tests work on a bare Material: the starting set of its shader, reading back, version
 * counting and a change of shader. The others hang cubes on one shared material and then call
 * GetMaterial, which gives a renderer an instance of its own, or SharedMaterial, which returns
 * what it uses at the moment without making one. Several of them finish by drawing a frame, so
 * that the recorded colours confirm which material was really used.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using namespace engine;

TEST(Material, EachShaderStartsWithItsOwnPropertiesAndReadsMissingOnesAsOpaqueBlack) {
    // The flags say which optional properties the shader starts with; _Color and _MainTex are
    // expected for all four. Lit, for example, has emission but neither a colour tint nor a rim.
    struct Case {
        ShaderKind shader;
        bool colorTint, rim, emission;
    };
    for (const Case c : {Case{ShaderKind::Unlit, false, false, false}, Case{ShaderKind::Lit, false, false, true},
                         Case{ShaderKind::RimTint, true, true, true}, Case{ShaderKind::Sprite, false, false, false}}) {
        const Material m("M", c.shader);
        SCOPED_TRACE(static_cast<int>(c.shader));
        EXPECT_TRUE(m.HasProperty("_Color"));
        EXPECT_TRUE(m.HasProperty("_MainTex"));
        EXPECT_EQ(m.HasProperty("_ColorTint"), c.colorTint);
        EXPECT_EQ(m.HasProperty("_RimColor"), c.rim);
        EXPECT_EQ(m.HasProperty("_EmissionColor"), c.emission);
        EXPECT_EQ(m.GetColor("_Color"), Color::White());
        EXPECT_FALSE(m.HasProperty("_Nope"));
        // Reading an absent property gives a usable colour instead of failing, so a caller who
        // must tell absent from black has to ask HasProperty.
        EXPECT_EQ(m.GetColor("_Nope"), Color::Black());
    }
    // Emission starts black, so a fade towards black ends at once on a fresh material.
    EXPECT_EQ(Material("M", ShaderKind::RimTint).GetColor("_EmissionColor"), Color::Black());
}

TEST(Material, SetPropertiesReadBackAndChangeTheVersion) {
    Material m("M", ShaderKind::Unlit);
    // Taken before the first write, since the test asks only that the number grows, not by how
    // much.
    const auto v0 = m.Version();
    m.SetColor("_Custom", {0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_TRUE(m.HasProperty("_Custom"));
    EXPECT_EQ(m.GetColor("_Custom"), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_GT(m.Version(), v0);

    auto tex = std::make_shared<const Texture>("Road", 2, 2);
    m.SetTexture("_MainTex", tex);
    m.SetTextureScale("_MainTex", {-0.05f, 3});
    m.SetTextureOffset("_MainTex", {0.5f, 0});
    // Called without a name, the getters read the _MainTex slot that was just written. The
    // negative scale must come back unclamped.
    EXPECT_EQ(m.GetTexture(), tex);
    EXPECT_EQ(m.GetTextureScale(), (Vec2{-0.05f, 3}));
    EXPECT_EQ(m.GetTextureOffset(), (Vec2{0.5f, 0}));
    EXPECT_EQ(m.MainTexture().scale, (Vec2{-0.05f, 3}));
}

TEST(Material, ChangingTheShaderKeepsValuesAlreadySet) {
    Material m("M", ShaderKind::Lit);
    // Both Lit and RimTint start with _EmissionColor, so the switch has a default at hand that
    // could overwrite the red. Only properties still absent, such as _RimColor, may be filled in.
    m.SetColor("_EmissionColor", Color::Red());
    m.SetShader(ShaderKind::RimTint);
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color::Red());
    EXPECT_TRUE(m.HasProperty("_RimColor"));
}

struct RendererMaterials : ::testing::Test {
    tests::RenderedWorld world;
    MaterialPtr shared = MakeMaterial("Block", ShaderKind::RimTint, Color::White());
    // Gives a renderer that starts on the shared material itself, not on a copy; an instance
    // appears only when a test calls GetMaterial.
    MeshRenderer& Cube(const std::string& name) {
        return CreateObject(name).AddComponent<MeshRenderer>(PrimitiveType::Cube, shared);
    }
};

TEST_F(RendererMaterials, AnInstanceNeverLeaksIntoTheSharedMaterial) {
    MeshRenderer& a = Cube("A");
    MeshRenderer& b = Cube("B");
    // The first call copies the shared material and puts the copy in A's place for it. The writes
    // below go to the copy, while B still points at the original.
    Material& own = a.GetMaterial();
    own.SetColor("_ColorTint", Color::Red());

    EXPECT_EQ(shared->GetColor("_ColorTint"), Color::White());
    EXPECT_EQ(b.SharedMaterial(), shared);
    EXPECT_EQ(own.Name(), "Block (Instance)");
    EXPECT_EQ(&a.GetMaterial(), &own);  // made once, then kept

    const FrameRecord& f = world.Frame();
    EXPECT_EQ(f.Find("A")->colorTint, Color::Red());
    EXPECT_EQ(f.Find("B")->colorTint, Color::White());
    EXPECT_EQ(f.Find("A")->material, "Block (Instance)");
}

TEST_F(RendererMaterials, ChangingTheSharedMaterialReachesEveryRendererWithoutAnInstance) {
    MeshRenderer& a = Cube("A");
    Cube("B");
    // Called for its effect alone: A is cut off from the shared material from here on, before the
    // rim colour changes.
    a.GetMaterial();
    shared->SetColor("_RimColor", Color::Blue());
    const FrameRecord& f = world.Frame();
    EXPECT_EQ(f.Find("B")->rimColor, Color::Blue());
    EXPECT_EQ(f.Find("A")->rimColor, Color::Black());  // the instance was taken before the change
}

TEST_F(RendererMaterials, AnInstanceHandedToOtherRenderersIsSharedByThem) {
    // Rows of blocks are coloured by giving every cube of the row the first cube's own material.
    MeshRenderer& first = Cube("First");
    MeshRenderer& second = Cube("Second");
    first.GetMaterial().SetColor("_ColorTint", Color::Green());
    // SharedMaterial now returns First's instance, because GetMaterial has replaced the block
    // material there. Second thus points at the same object as First.
    second.SetSharedMaterial(first.SharedMaterial());
    // First owns its instance, so this call returns it again instead of copying. The yellow then
    // shows through Second without assigning anything anew.
    first.GetMaterial().SetColor("_ColorTint", Color::Yellow());
    EXPECT_EQ(second.SharedMaterial()->GetColor("_ColorTint"), Color::Yellow());
    EXPECT_EQ(shared->GetColor("_ColorTint"), Color::White());
    // The second renderer does not own it: asking for its own makes a fresh copy.
    second.GetMaterial().SetColor("_ColorTint", Color::Red());
    // Second's red went into its fresh copy; had it written to the borrowed instance, First would
    // be red as well.
    EXPECT_EQ(first.SharedMaterial()->GetColor("_ColorTint"), Color::Yellow());
}

TEST_F(RendererMaterials, ACopiedObjectSharesTheMaterialUntilItTakesItsOwn) {
    MeshRenderer& original = Cube("Original");
    original.GetMaterial().SetColor("_ColorTint", Color::Red());
    SceneObject& copy = Instantiate(original.Object());
    auto* copied = copy.GetComponent<MeshRenderer>();
    ASSERT_NE(copied, nullptr);
    // The copy takes over the original's instance by pointer, but not its ownership, so the next
    // GetMaterial call separates the two.
    EXPECT_EQ(copied->SharedMaterial(), original.SharedMaterial());
    copied->GetMaterial().SetColor("_ColorTint", Color::Blue());
    EXPECT_EQ(original.SharedMaterial()->GetColor("_ColorTint"), Color::Red());

    const FrameRecord& f = world.Frame();
    EXPECT_EQ(f.Find("Original(Clone)")->colorTint, Color::Blue());
    EXPECT_EQ(f.Find("Original")->colorTint, Color::Red());
}

TEST_F(RendererMaterials, ARendererWithoutAMaterialGetsADefaultOnFirstUse) {
    auto& r = CreateObject("Bare").AddComponent<MeshRenderer>(PrimitiveType::Quad);
    // Null is a valid state for a renderer added without a material. GetMaterial fills it in, so
    // the reference it returns can be written to at once.
    EXPECT_EQ(r.SharedMaterial(), nullptr);
    r.GetMaterial().SetMainColor(Color::Red());
    EXPECT_EQ(world.Frame().Find("Bare")->color, Color::Red());
}

}  // namespace
