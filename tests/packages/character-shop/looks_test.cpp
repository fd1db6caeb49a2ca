// The hero's skin root on a small figure: which figure and part show, the saved skin type, and the
// preview layer.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/app/TestHarness.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "packages/character-shop/CustomGameState.h"
#include "packages/character-shop/PlayerSkinController.h"
#include "packages/character-shop/SkinPartReceiver.h"

namespace {

using engine::SceneObject;
using packages::character_shop::CustomGameState;
using packages::character_shop::PartList;
using packages::character_shop::PlayerSkinController;
using packages::character_shop::SkinPartReceiver;

// Holds 0 for the default figure and 1 for the exclusive one.
constexpr const char* kSkinType = "CurrentPlayerSkinType";

// Makes `count` children named prefix0, prefix1 and so on, in list order, so an index into the
// list is also the number in the name. Each part gets a child of its own, which gives the layer
// test a second level to look at.
PartList Parts(SceneObject& figure, const std::string& prefix, int count) {
    PartList parts;
    for (int i = 0; i < count; ++i) {
        SceneObject& part = figure.CreateChild(prefix + std::to_string(i));
        part.CreateChild("Mesh");
        parts.emplace_back(&part);
    }
    return parts;
}

// "PlayerSkin" with a default figure of three hats, heads and bodies and an exclusive figure of two looks.
struct SkinRoot {
    engine::testkit::Harness harness;
    SceneObject* root = nullptr;
    PlayerSkinController* parts = nullptr;
    PlayerSkinController* looks = nullptr;
    CustomGameState* state = nullptr;

    // Without controllers both figures exist but carry no part lists, and `parts` and `looks` stay
    // null, so such a test may use only `state` and the figures.
    explicit SkinRoot(bool withControllers = true) {
        root = &engine::CreateObject("PlayerSkin");
        SceneObject& standard = root->CreateChild("DefaultSkin");
        SceneObject& exclusive = root->CreateChild("ExclusiveSkin");
        if (withControllers) {
            parts = &standard.AddComponent<PlayerSkinController>();
            parts->hats = Parts(standard, "Hat_", 3);
            parts->heads = Parts(standard, "Head_", 3);
            parts->bodies = Parts(standard, "Body_", 3);
            looks = &exclusive.AddComponent<PlayerSkinController>();
            looks->exclusiveSkins = Parts(exclusive, "Look_", 2);
        }
        state = &root->AddComponent<CustomGameState>();
        state->defaultPlayerSkin = standard;
        state->exclusivePlayerSkin = exclusive;
    }
    // Looked up by the names given in the constructor; the result is dereferenced unchecked, so
    // the names must stay the same in both places.
    SceneObject& Default() const { return *root->FindChild("DefaultSkin"); }
    SceneObject& Exclusive() const { return *root->FindChild("ExclusiveSkin"); }
    // Gives the index of the single active part. Otherwise the result is negative and tells how
    // many were active: none gives -1, two give -3. It can therefore not be mistaken for a valid
    // index.
    static int Shown(const PartList& list) {
        int shown = -1, count = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The comma keeps both the index and the count under the condition.
            if (list[i]->ActiveSelf()) shown = static_cast<int>(i), ++count;
        }
        return count == 1 ? shown : -1 - count;
    }
};

TEST(SkinParts, EachReceiverShowsItsPartAloneOnTheRightFigureAndStoresTheType) {
    SkinRoot skin;
    struct Case {
        void (*receive)(int);
        int index;
        bool exclusive;
        // Picks the list to check once the root exists. The lambdas spell out a reference return
        // type, since they would otherwise return a copy of the list.
        const PartList& (*list)(const SkinRoot&);
    };
    // Default and exclusive rows alternate, so from the second row on each call has to switch the
    // figure that the previous one left showing.
    const Case cases[] = {
        {SkinPartReceiver::UpdatePlayerHatComponent, 2, false, [](const SkinRoot& s) -> const PartList& { return s.parts->hats; }},
        {SkinPartReceiver::UpdatePlayerExclusiveComponent, 1, true,
         [](const SkinRoot& s) -> const PartList& { return s.looks->exclusiveSkins; }},
        {SkinPartReceiver::UpdatePlayerHeadComponent, 1, false, [](const SkinRoot& s) -> const PartList& { return s.parts->heads; }},
        {SkinPartReceiver::UpdatePlayerExclusiveComponent, 0, true,
         [](const SkinRoot& s) -> const PartList& { return s.looks->exclusiveSkins; }},
        {SkinPartReceiver::UpdatePlayerBodyComponent, 0, false, [](const SkinRoot& s) -> const PartList& { return s.parts->bodies; }},
    };
    for (const Case& c : cases) {
        c.receive(c.index);
        EXPECT_EQ(SkinRoot::Shown(c.list(skin)), c.index);
        EXPECT_EQ(skin.Exclusive().ActiveSelf(), c.exclusive);
        EXPECT_EQ(skin.Default().ActiveSelf(), !c.exclusive);
        // The fallback of -1 matches neither type, so a value that was not stored fails the check.
        EXPECT_EQ(engine::Preferences::GetInt(kSkinType, -1), c.exclusive ? 1 : 0);
    }
}

TEST(SkinParts, AHatWhileAnExclusiveLookShowsBringsBackTheDefaultFigureWithItsLastParts) {
    SkinRoot skin;
    SkinPartReceiver::UpdatePlayerHeadComponent(2);
    SkinPartReceiver::UpdatePlayerBodyComponent(1);
    // Hides the default figure while head 2 and body 1 are chosen. The hat call that follows names
    // no head or body, so those two must have survived the switch.
    SkinPartReceiver::UpdatePlayerExclusiveComponent(1);
    SkinPartReceiver::UpdatePlayerHatComponent(1);
    EXPECT_TRUE(skin.Default().ActiveSelf());
    EXPECT_FALSE(skin.Exclusive().ActiveSelf());
    EXPECT_EQ(SkinRoot::Shown(skin.parts->heads), 2);
    EXPECT_EQ(SkinRoot::Shown(skin.parts->bodies), 1);
    EXPECT_EQ(SkinRoot::Shown(skin.parts->hats), 1);
    EXPECT_EQ(engine::Preferences::GetInt(kSkinType, -1), 0);
}

TEST(SkinParts, TheSavedTypeChoosesTheFigureAtStartAndOtherValuesChangeNothing) {
    // 0 and 1 each leave one figure showing. 7 stands for a value that is neither type, for which
    // both conditions below expect an active figure.
    for (const int saved : {0, 1, 7}) {
        SkinRoot skin;
        // Both figures start visible, so hiding one is a visible change and the row with 7 has a
        // known state to keep.
        skin.Default().SetActive(true);
        skin.Exclusive().SetActive(true);
        // Written before the first step, because the saved type is read when the components start
        // in that step.
        engine::Preferences::SetInt(kSkinType, saved);
        skin.harness.Step();
        EXPECT_EQ(skin.Default().ActiveSelf(), saved != 1) << saved;
        EXPECT_EQ(skin.Exclusive().ActiveSelf(), saved != 0) << saved;
    }
}

TEST(SkinParts, AFigureWithoutItsPartListsIsANullArgument) {
    SkinRoot skin(false);
    // Caught by hand because EXPECT_THROW checks the type but not the message, which names the
    // missing argument.
    try {
        skin.state->UpdatePlayerHatComponent(0);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "modelController");
    }
    EXPECT_THROW(skin.state->UpdatePlayerExclusiveComponent(0), std::invalid_argument);
}

TEST(SkinPartsDeathTest, AnIndexOutsideThePartListIsFatal) {
    // The block runs in a child process, so the root is built inside it and the abort leaves this
    // test program alive. Three heads make 0 to 2 valid, and 3 is the first index past the end.
    EXPECT_DEATH(
        {
            SkinRoot skin;
            SkinPartReceiver::UpdatePlayerHeadComponent(3);
        },
        "no head 3 among 3");
    // Here a world exists but no skin root. The receivers take just an index and have to find the
    // root themselves, so the failure must name the object they looked for.
    EXPECT_DEATH(
        {
            engine::testkit::Harness harness;
            SkinPartReceiver::UpdatePlayerHatComponent(0);
        },
        "PlayerSkin");
}

TEST(SkinParts, ThePreviewLayerGoesDownToEveryMeshOfBothFiguresButNotTheRoot) {
    SkinRoot skin;
    skin.state->ChangeChildLayout();
    EXPECT_EQ(skin.root->Layer(), 0);
    // The figure keeps its own layer as well; the change begins with its children.
    EXPECT_EQ(skin.Default().Layer(), 0);
    for (SceneObject* figure : {&skin.Default(), &skin.Exclusive()}) {
        // Checks the two levels that Parts builds, the part and the mesh below it, as a change
        // that stopped at the parts would leave the meshes behind.
        for (int i = 0; i < figure->ChildCount(); ++i) {
            EXPECT_EQ(figure->Child(i).Layer(), CustomGameState::InterfaceLayer);
            EXPECT_EQ(figure->Child(i).Child(0).Layer(), CustomGameState::InterfaceLayer);
        }
    }
}

}  // namespace
