// The hero's looks as the game builds them: every part and exclusive look present and plainly distinct,
// the blade skins switched by their receiver, the shop's preview models, and the figure chosen from the
// saved skin type when a level starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Preferences.h"
#include "game/content/BladePresets.h"
#include "game/content/HeroFigure.h"
#include "game/content/HeroLooks.h"
#include "game/content/ShopModels.h"
#include "game/hero/BladeBuilder.h"
#include "game/hero/ProductScin.h"
#include "game/content/SampleScene.h"
#include "packages/character-shop/PlayerSkinController.h"
#include "packages/screens/shop/ProductsContainer.h"
#include "tests/game/hero/HeroScene.h"

namespace {

using engine::SceneObject;

// What a look is made of: each mesh's shape, paint and colour, in no particular order.
std::multiset<std::tuple<std::string, std::string>> Signature(const SceneObject& part) {
    // A multiset keeps repeats, so two looks made of the same pieces in different numbers still
    // differ. Position and size are left out: moving or scaling a piece doesn't make a look
    // distinct. Inactive children are included, since most looks are hidden when they are
    // compared.
    std::multiset<std::tuple<std::string, std::string>> out;
    for (auto* renderer : part.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        out.emplace(renderer->GetMesh()->Name(), renderer->SharedMaterial()->Name());
    }
    return out;
}

void ExpectDistinct(const std::vector<const SceneObject*>& looks, const char* what) {
    // Each look is compared only with those before it, so every pair is met once: for three looks
    // (1,0), (2,0) and (2,1). The check for an empty signature names a look without meshes
    // directly, instead of leaving it to show up as two equal looks.
    for (std::size_t i = 0; i < looks.size(); ++i) {
        EXPECT_FALSE(Signature(*looks[i]).empty()) << what << " " << i << " has no mesh";
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(Signature(*looks[i]), Signature(*looks[j])) << what << " " << j << " and " << i;
    }
}

TEST(HeroLooks, TheFigureHoldsEveryPartAndEveryExclusiveLookOneOfEachShownAllDistinct) {
    auto game = tests::HeroGame();
    game.Step();
    SceneObject* root = game.Find("Hero")->FindChild(game::content::PlayerSkinName);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->CompareTag(game::content::PlayerSkinTag));
    // The figure is for show only: even its hidden parts must bring no collider, or changing a
    // look would change how the hero touches the level.
    EXPECT_TRUE(root->GetComponentsInChildren<engine::Collider>(true).empty());
    // The count is checked before the children are taken by index. The order matters here: child 0
    // carries the hats, heads and bodies, child 1 the exclusive looks, each with a controller of
    // its own.
    ASSERT_EQ(root->ChildCount(), 2);
    auto* parts = root->Child(0).GetComponent<packages::character_shop::PlayerSkinController>();
    auto* looks = root->Child(1).GetComponent<packages::character_shop::PlayerSkinController>();
    ASSERT_NE(parts, nullptr);
    ASSERT_NE(looks, nullptr);
    struct List {
        const packages::character_shop::PartList& list;
        int count;
        const char* what;
    };
    for (const List& l : {List{parts->hats, game::content::kHatCount, "hat"}, List{parts->heads, game::content::kHeadCount, "head"},
                          List{parts->bodies, game::content::kBodyCount, "body"},
                          List{looks->exclusiveSkins, game::content::kExclusiveSkinCount, "exclusive look"}}) {
        ASSERT_EQ(static_cast<int>(l.list.size()), l.count) << l.what;
        std::vector<const SceneObject*> objects;
        int shown = 0;
        for (const auto& part : l.list) {
            objects.push_back(part.Get());
            // The part's own flag is read, not its state in the hierarchy. The exclusive figure is
            // switched off as a whole at this point, so none of its looks would count as active in
            // the hierarchy, although one of them must be selected.
            shown += part->ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, 1) << l.what;
        ExpectDistinct(objects, l.what);
    }
    // The first and last names pin both ends of the list's order, which the counts and the
    // distinctness check would not notice changing.
    EXPECT_EQ(looks->exclusiveSkins.front()->Name(), "Rocker");
    EXPECT_EQ(looks->exclusiveSkins.back()->Name(), "Policeman");
    EXPECT_TRUE(root->Child(0).ActiveSelf());
    EXPECT_FALSE(root->Child(1).ActiveSelf());
}

TEST(HeroLooks, TheLevelCameraLeavesThePreviewLayerToThePreviewCameras) {
    auto game = tests::HeroGame();
    game.Step();
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->DrawsLayer(5));
    EXPECT_TRUE(camera->DrawsLayer(0));
    // The layer is read from the hero itself, so the check follows it if the hero is moved to
    // another layer, and fails if that layer is one the camera leaves out.
    EXPECT_TRUE(camera->DrawsLayer(game.Find("Hero")->Layer()));
}

TEST(HeroLooks, TheSavedSkinTypeChoosesTheFigureAsTheLevelStarts) {
    for (const int saved : {1, 0}) {
        auto game = tests::HeroGame();
        // The type is stored after the game is made but before its first step, since the figure is
        // chosen as the level starts. Each value gets a new game for the same reason.
        engine::Preferences::SetInt("CurrentPlayerSkinType", saved);
        game.Step();
        const SceneObject* root = game.Find("Hero")->FindChild(game::content::PlayerSkinName);
        EXPECT_EQ(root->FindChild(game::content::ExclusiveSkinName)->ActiveInHierarchy(), saved == 1) << saved;
        EXPECT_EQ(root->FindChild(game::content::DefaultSkinName)->ActiveInHierarchy(), saved == 0) << saved;
    }
}

TEST(BladeSkins, TheReceiverShowsTheShaftLookAndChoosesAndStoresThePreset) {
    auto game = tests::HeroGame();
    game.Step();
    auto* builder = game.Find<game::level::BladeBuilder>();
    ASSERT_NE(builder, nullptr);
    ASSERT_NE(game.Find("BladeSkins"), nullptr);
    auto* scin = game.Find("BladeSkins")->GetComponent<game::level::ProductScin>();
    ASSERT_NE(scin, nullptr);
    ASSERT_EQ(scin->_scins.size(), static_cast<std::size_t>(game::content::kBladeSkinCount));
    ASSERT_EQ(builder->PresetCount(), game::content::kBladeSkinCount);
    for (const int num : {1, 12, 5}) {
        game::level::ProductScinSeter::SetScin(num);
        // Skins are numbered from 1, while the list and the presets count from 0: number 12 must
        // show entry 11 alone, and the builder must hold and store preset 11.
        for (std::size_t i = 0; i < scin->_scins.size(); ++i) EXPECT_EQ(scin->_scins[i]->ActiveSelf(), static_cast<int>(i) + 1 == num);
        EXPECT_EQ(builder->PresetNum(), num - 1);
        // The fallback of -1 tells a missing entry from a stored 0, which is the right value for
        // skin 1.
        EXPECT_EQ(engine::Preferences::GetInt(game::level::BladeBuilder::BladeSetKey, -1), num - 1);
    }
    // The grown blade is dressed in the chosen skin's pieces.
    game.HoldFor(90);
    // The pieces exist only once a blade has grown, hence the hold before this. The loop above
    // ended on skin 5, so that is the skin whose material is looked for.
    ASSERT_FALSE(builder->Stairs().empty());
    const auto pieces = Signature(*builder->Stairs().front());
    EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(), [](const auto& p) { return std::get<1>(p).find("Sapphire") != std::string::npos; }));
}

TEST(BladeSkins, EverySkinDiffersFromTheOthersInItsPiecesAndShaft) {
    std::vector<std::multiset<std::tuple<std::string, std::string>>> seen;
    engine::testkit::Harness harness;
    for (const auto& preset : game::content::BladePresets()) {
        SceneObject& segment = engine::Instantiate(preset.segment);
        auto signature = Signature(segment);
        // The shaft joins the signature as one more entry, so two skins with equal pieces but
        // different shafts still count as different.
        signature.emplace("Shaft", preset.shaft->Name());
        // The signature is looked up before it is added, so a skin is compared with the earlier
        // ones and not with itself.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), signature), 0) << preset.segment.name;
        seen.push_back(signature);
    }
}

TEST(ShopModels, EveryProductHasAModelAndEveryBladeModelMarksItsFoot) {
    engine::testkit::Harness harness;
    // Registration comes first, because the loads below find the models by folder and name.
    game::content::RegisterShopModels();
    struct Kind {
        const char* kind;
        int count;
    };
    for (const Kind k : {Kind{"Blade", 12}, Kind{"Hat", 9}, Kind{"Head", 9}, Kind{"Body", 9}, Kind{"Skin", 15}}) {
        for (int n = 1; n <= k.count; ++n) {
            const engine::Template* model = engine::Resources::Load(game::content::ShopModelsFolder, game::content::ShopModelName(k.kind, n));
            ASSERT_NE(model, nullptr) << k.kind << " " << n;
            SceneObject& made = engine::Instantiate(*model);
            EXPECT_FALSE(made.GetComponentsInChildren<engine::MeshRenderer>(true).empty()) << model->name;
            if (std::string(k.kind) != "Blade") continue;
            const SceneObject* spawn = made.FindChild("SpawnPoint");
            ASSERT_NE(spawn, nullptr) << model->name;
            float lowest = 1e9f;
            for (auto* renderer : made.GetComponentsInChildren<engine::MeshRenderer>(true)) {
                const SceneObject& o = renderer->Object();
                // The bottom of a piece is its centre less half its world height: a piece at y 1
                // with a scale of 2 ends at 0. This holds for upright meshes one unit tall around
                // their centre, so a blade model with a tilted piece or another kind of mesh needs
                // a different measure.
                lowest = std::min(lowest, o.Position().y - o.LossyScale().y * 0.5f);
            }
            EXPECT_NEAR(lowest, spawn->Position().y, 0.02f) << model->name;
        }
    }
    // One past the last blade must give null, not some substitute model.
    EXPECT_EQ(engine::Resources::Load(game::content::ShopModelsFolder, "Blade-13"), nullptr);
}

}  // namespace

namespace {

// The level scene as the program builds it, with the catalogue re-announcing what is equipped.
struct LevelScene {
    // The game starts on an empty scene, as this initializer runs before the constructor's body.
    // The body then registers the real level and loads it by name, in that order.
    game::testing::Game game = game::testing::Game::WithScene([](engine::Scene&) {});
    LevelScene() {
        game::content::RegisterSampleScene();
        Reload();
    }
    // The single step lets the loaded level run its start code before a test looks at it. Pointers
    // into the scene should not be kept across a reload: Skin() and Figure() search again on each
    // call, and the test below finds the shop again.
    void Reload() {
        game.World().Scenes().LoadSceneNow(game::content::SampleSceneName);
        game.Step();
    }
    const SceneObject& Skin() const { return *game.Find("Hero")->FindChild(game::content::PlayerSkinName); }
    const packages::character_shop::PlayerSkinController& Figure(const char* name) const {
        return *Skin().FindChild(name)->GetComponent<packages::character_shop::PlayerSkinController>();
    }
};

TEST(HeroLooks, AfterAReloadTheHeroWearsWhatIsEquippedAndTheFigureOfTheLastSkinType) {
    LevelScene level;
    auto* shop = packages::screens::ProductsContainer::Find();
    ASSERT_NE(shop, nullptr);
    // A hat and an exclusive look equipped side by side, as a chest would leave them (no event).
    for (const auto& [group, type, id] : {std::tuple{"store-hats", "hat", 104}, std::tuple{"store-exclusive-skin", "skin", 407}}) {
        // Owning goes by store group and id, wearing by product type and id, and the two names can
        // differ: the blade further down is bought in "blade-epic" but made active under
        // "blade-default".
        shop->SetBoughtProduct(group, id, true);
        shop->SetActiveProduct(type, id);
    }
    for (const int skinType : {1, 0}) {
        engine::Preferences::SetInt("CurrentPlayerSkinType", skinType);
        level.Reload();
        EXPECT_EQ(level.Skin().FindChild(game::content::ExclusiveSkinName)->ActiveSelf(), skinType == 1) << skinType;
        EXPECT_EQ(level.Skin().FindChild(game::content::DefaultSkinName)->ActiveSelf(), skinType == 0) << skinType;
        // Both figures are checked on each pass, including the hidden one: the skin type decides
        // which figure shows, not what either of them wears.
        EXPECT_EQ(level.Figure(game::content::DefaultSkinName).CurrentHat()->Name(), "Hat_3");
        EXPECT_EQ(level.Figure(game::content::ExclusiveSkinName).CurrentExclusive()->Name(), "Superhero");
        // Announcing the equipped hat and the equipped look during the reload must not leave the
        // stored type at the wrong one of the two.
        EXPECT_EQ(engine::Preferences::GetInt("CurrentPlayerSkinType", -1), skinType) << "the last event keeps the type";
    }
    // The equipped blade dresses the level's blade.
    shop = packages::screens::ProductsContainer::Find();
    shop->SetBoughtProduct("blade-epic", 11, true);
    shop->SetActiveProduct("blade-default", 11);
    level.Reload();
    // Product ids of blades count from 1 as well, so id 11 is preset 10 and entry 10 of the shaft
    // looks.
    EXPECT_EQ(level.game.Find<game::level::BladeBuilder>()->PresetNum(), 10);
    EXPECT_TRUE(level.game.Find("BladeSkins")->GetComponent<game::level::ProductScin>()->_scins[10]->ActiveSelf());
}

}  // namespace
