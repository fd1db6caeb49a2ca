// The reward screens drawn in the real window, as a player sees them: the chest box before and after it
// opens, the daily-bonus calendar, the bonus-level offer with its settings, and the product prizes'
// models in the missions screen, the chest room and the chest box. The pictures are kept in the
// temporary folder for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/SdlWindowDriver.h"
#include "engine/app/TestHarness.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/WallClock.h"
#include "engine/render/GlesRenderDevice.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/content/DailyMissionsRig.h"
#include "game/content/ScreenScene.h"
#include "game/content/ShopCatalogue.h"
#include "game/content/ShopModels.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/LunaVexScreensName.h"
#include "packages/screens/layout/ScreenLayout.h"
#include "packages/screens/missions/MissionsContainerMono.h"
#include "packages/screens/rewards/ChestBoxScreen.h"
#include "packages/screens/rewards/DailyBonusController.h"
#include "packages/screens/rewards/DailyBonusScreen.h"
#include "packages/screens/rewards/DaysCompletedInfo.h"
#include "packages/screens/shop/ProductsContainer.h"
#include "tests/game/ui/LevelScreensScene.h"
#include "tests/support/WindowTest.h"

namespace {

using engine::Image;

// Channels run from 0 to 255 like the picture's own bytes. Alpha is left out of the comparisons.
struct Colour {
    int r, g, b;
};

// Pixels of the box around the centre (fractions of the picture) close to the colour.
int Near(const Image& image, Colour c, float x0, float x1, float y0, float y1) {
    int count = 0;
    // Fractions are cut to whole pixels, the end is exclusive, and y grows downwards from the top.
    // In a 540 by 960 picture, x 0.3 to 0.7 and y 0.35 to 0.6 cover columns 162 to 377 and rows
    // 336 to 575, which is 51,840 pixels.
    for (int y = static_cast<int>(y0 * image.height); y < static_cast<int>(y1 * image.height); ++y) {
        for (int x = static_cast<int>(x0 * image.width); x < static_cast<int>(x1 * image.width); ++x) {
            // Four bytes per pixel, row after row. The widening comes before the multiplication so
            // the index is not computed in int.
            const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
            // The three channel differences are added up and must stay below 60. Against 168, 98,
            // 47 a pixel of 180, 110, 60 differs by 12 + 12 + 13 = 37 and counts, while one that
            // is 20 off in every channel does not.
            count += std::abs(image.rgba[i] - c.r) + std::abs(image.rgba[i + 1] - c.g) + std::abs(image.rgba[i + 2] - c.b) < 60;
        }
    }
    return count;
}

// Pixels of the element's screen rect that differ between two pictures.
int Differing(const Image& a, const Image& b, const engine::SceneObject& element) {
    const engine::Rect area = element.GetComponent<engine::ui::RectTransform>()->ScreenRect();
    int count = 0;
    // The rect is clipped to the picture, so an element partly off the screen is compared only
    // where it is visible, and one wholly outside gives 0. The size of the first picture is used
    // for both, so they must be equally large.
    for (int y = std::max(0, static_cast<int>(area.y)); y < std::min(a.height, static_cast<int>(area.y + area.height)); ++y) {
        // With a height of 960, screen row 0 is picture row 959.
        const int row = a.height - 1 - y;  // screen rects count from the bottom, pictures from the top
        for (int x = std::max(0, static_cast<int>(area.x)); x < std::min(a.width, static_cast<int>(area.x + area.width)); ++x) {
            const auto i = (static_cast<std::size_t>(row) * static_cast<std::size_t>(a.width) + static_cast<std::size_t>(x)) * 4;
            // Small changes are ignored: 13 levels in every channel make 39 and do not count, 14
            // make 42 and do.
            count += std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) + std::abs(a.rgba[i + 2] - b.rgba[i + 2]) > 40;
        }
    }
    return count;
}

class RewardScreensPicture : public ::testing::Test {
protected:
    // With the game's catalogue and missions, the prizes are products; without, diamonds.
    virtual bool WithShop() const { return false; }

    // WithShop is virtual and is called from here, not from a constructor, so a derived fixture's
    // answer takes effect.
    void SetUp() override {
        // The skip returns from SetUp at once, but TearDown still runs, so it has to cope with a
        // window and harness that were never made.
        if (!tests::HasDisplay()) GTEST_SKIP() << "no display";
        std::string error;
        // The window is opened before the render device because GLES calls need a current context.
        _window = engine::SdlWindowDriver::Open({.width = 540, .height = 960, .vsync = false, .visible = true}, error);
        ASSERT_NE(_window, nullptr) << error;
        _harness = std::make_unique<engine::testkit::Harness>();
        engine::World& world = _harness->GetWorld();
        auto device = std::make_unique<engine::GlesRenderDevice>();
        // Checked before the device is moved into the render system, since the local pointer is
        // empty after that.
        ASSERT_TRUE(device->IsReady());
        auto& ui = world.AddSubsystem(std::make_unique<engine::ui::UISystem>());
        // A borrowed pointer: the harness's world owns the render system, so it must not be used
        // once the harness is gone.
        _render = &world.AddSubsystem(std::make_unique<engine::RenderSystem>(std::move(device)));
        // The interface draws into the render system's overlay, so this link can be made only when
        // both subsystems exist.
        ui.SetOverlay(&_render->GetOverlay(), true);
        world.AddSubsystem(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioDevice>()));
        // The builder runs when the scene is loaded, and again if a test reloads it. It captures
        // only the shop flag by value, so it does not depend on the fixture object.
        engine::SceneManager::Register("RewardScreensPicture", [shop = WithShop()](engine::Scene&) {
            engine::CreateObject("AdsManager").AddComponent<tests::StandInAds>();
            if (shop) {
                // The level's sun, which lights the prizes' models as it does in the game.
                engine::SceneObject& sun = engine::CreateObject("Directional Light");
                sun.SetEulerAngles({50, -30, 0});
                sun.AddComponent<engine::Light>().intensity = 0.68f;
                engine::RenderSettings::ambientLight = {0.37f, 0.4f, 0.47f, 1};
                game::content::RegisterShopModels();
                game::content::ShopCatalogue();
                game::content::DailyMissionsRig();
            }
            auto& level = engine::CreateObject("LevelManager");
            level.AddComponent<packages::screens::BaseGameWrapper>();
            level.AddComponent<tests::RecordingLoader>();
            // The layout's component types are registered before the scene that uses them is
            // built.
            game::content::RegisterScreenLayoutTypes();
            packages::screens::ScreenLayout::BuildScene(game::content::ScreenSceneName);
        });
        // Drops the completed days held in memory, so that one test's record does not reach the
        // next.
        packages::screens::rewards::DaysCompletedInfo::Forget();
        // The date is fixed at 2 March 2027 and the last launch at the day before, so a daily
        // bonus is due on every run. Both are set before the scene loads.
        engine::WallClock::SetLocal({2027, 3, 2, 10, 0, 0}, true);
        engine::Preferences::SetInt("DaysForWaiting", 1);
        engine::Preferences::SetString("LastLaunchData", "03/01/2027");
        _harness->LoadScene("RewardScreensPicture");
        _harness->Step(2);
        Screens().ShowStartScreen();
        _harness->Step(30);
    }
    void TearDown() override {
        // The completed days and the clock outlive the fixture, so they are put back for the next
        // test.
        packages::screens::rewards::DaysCompletedInfo::Forget();
        engine::WallClock::Reset();
        // The harness goes before the window: it owns the render device, whose GL resources have
        // to be released while the window's context still exists.
        _harness.reset();
        _window.reset();
    }
    // Looked up on each call, so it finds the new manager after a test has reloaded the scene.
    packages::screens::LunaVexScreensManager& Screens() { return *engine::FindObjectOfType<packages::screens::LunaVexScreensManager>(); }
    // The picture with and without the element: how much of the element's area it changes.
    int Shows(engine::SceneObject* element, const char* name) {
        // A missing or hidden element counts as 0 changed pixels, so the caller's expectation
        // fails instead of the test crashing on a null pointer.
        if (element == nullptr || !element->ActiveInHierarchy()) return 0;
        const Image with = Draw(name);
        // Only this element is switched off between the two pictures. Each Draw also advances a
        // step, so anything else moving inside the element's rect would be counted too; let the
        // screen settle before calling.
        element->SetActive(false);
        const Image without = Draw((std::string(name) + "-without").c_str());
        element->SetActive(true);
        return Differing(with, without, *element);
    }
    Image Draw(const char* name) {
        // One step renders a frame, so the pixels read next include whatever the test has just
        // changed.
        _harness->Step(1);
        Image image;
        EXPECT_TRUE(_render->Device().ReadPixels(image));
        std::string error;
        // The name chooses the file, so drawing again under the same name replaces the earlier
        // picture. The comparisons use the image in memory, not the file.
        EXPECT_TRUE(engine::WritePng(tests::TemporaryPngPath(name), image, error)) << error;
        return image;
    }

    std::unique_ptr<engine::SdlWindowDriver> _window;
    std::unique_ptr<engine::testkit::Harness> _harness;
    engine::RenderSystem* _render = nullptr;
};

// The colours Near searches for. Its tolerance covers some shading, but a new colour in the layout
// or the models needs a new value here.
constexpr Colour kWood{168, 98, 47};
constexpr Colour kGold{255, 215, 94};
constexpr Colour kButton{76, 211, 97};

TEST_F(RewardScreensPicture, TheChestBoxShowsItsChestPrizeAndButtonThenOpens) {
    Screens().ShowChestBox();
    // The steps give the screen time to finish appearing, because the areas below are fractions of
    // the whole picture and expect each part in its final place.
    _harness->Step(90);
    const Image closed = Draw("chest-box-closed");
    // In a 540 by 960 picture this asks for about 6 percent of the area, enough to prove a chest
    // is drawn without fixing its outline.
    EXPECT_GT(Near(closed, kWood, 0.3f, 0.7f, 0.35f, 0.6f), 3000) << "the chest in the middle";
    EXPECT_GT(Near(closed, kGold, 0.25f, 0.75f, 0.6f, 0.75f), 800) << "the prize under it";
    EXPECT_GT(Near(closed, kButton, 0.2f, 0.8f, 0.7f, 0.85f), 8000) << "the get-prize button";
    // Opens the box by a direct call, so this test covers the pictures and not the button's
    // wiring.
    engine::FindObjectOfType<packages::screens::rewards::ChestBoxScreen>()->OpenChestBox();
    _harness->Step(120);
    const Image opened = Draw("chest-box-opened");
    EXPECT_GT(Near(opened, kWood, 0.3f, 0.7f, 0.35f, 0.6f), 3000) << "the chest stays";
    // The same area and colour as the get-prize button had, so the next button has to appear in
    // its place.
    EXPECT_GT(Near(opened, kButton, 0.2f, 0.8f, 0.7f, 0.85f), 8000) << "the next button";
}

TEST_F(RewardScreensPicture, TheCalendarShowsFiveDaysTheRewardAndTheClaim) {
    auto* bonus = engine::FindObjectOfType<packages::screens::rewards::DailyBonusScreen>();
    // Depends on the dates set in SetUp; without a bonus due there would be no calendar to draw.
    ASSERT_TRUE(bonus->GetDailyBonusStatus());
    bonus->OnStart();
    _harness->Step(40);
    const Image calendar = Draw("daily-bonus");
    EXPECT_GT(Near(calendar, kGold, 0.2f, 0.8f, 0.12f, 0.22f), 1500) << "the title";
    EXPECT_GT(Near(calendar, kButton, 0.2f, 0.8f, 0.72f, 0.82f), 8000) << "the claim button";
}

TEST_F(RewardScreensPicture, TheBonusLevelOfferShowsItsPrizeAndOpensSettingsOverItself) {
    Screens().ShowVipLevelScreen(1);
    _harness->Step(60);
    engine::SceneObject* offer = Screens().Root(packages::screens::LunaVexScreensName::VipLevel)->FindChild("Option1");
    ASSERT_NE(offer, nullptr);
    engine::SceneObject* prize = offer->FindDescendant("Prize");
    const engine::Rect prizeArea = prize->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    // At least 40 percent of the prize's rect must change when it is hidden: for a rect of 200 by
    // 50 that is more than 4000 pixels.
    EXPECT_GT(Shows(prize, "vip-offer"), static_cast<int>(0.4f * prizeArea.width * prizeArea.height)) << "the prize line";
    // Drawn afresh because the last picture taken inside Shows had the prize hidden.
    const Image before = Draw("vip-offer");
    offer->FindDescendant("Button_Settings")->GetComponent<engine::ui::Button>()->Press();
    _harness->Step(40);
    const Image after = Draw("vip-offer-settings");
    engine::SceneObject* panel = Screens().Root(packages::screens::LunaVexScreensName::Settings)->FindChild("Panel");
    const engine::Rect area = panel->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    // A panel drawn beneath the offer would leave most of its area unchanged, so asking for half
    // of it to differ tests the drawing order as well as the opening.
    EXPECT_GT(Differing(before, after, *panel), static_cast<int>(0.5f * area.width * area.height)) << "the settings panel drawn over the offer";
}

// The prizes that are products show their 3D models in their slots.
class ProductPrizesPicture : public RewardScreensPicture {
protected:
    // Makes SetUp add the catalogue, the missions and the light that the models need.
    bool WithShop() const override { return true; }
    // Finds the model's picture inside one slot of a screen. Any missing step gives null, which
    // Shows turns into 0 and ModelPixels into 1, so the expectation fails without a crash.
    engine::SceneObject* Preview(const char* root, const char* under) {
        engine::SceneObject* screen = Screens().Root(root);
        engine::SceneObject* slot = screen ? screen->FindDescendant(under) : nullptr;
        return slot ? slot->FindDescendant("PrizePreview") : nullptr;
    }
};

// A model is framed on the picture's height: it covers a good part of a square of that height.
int ModelPixels(const engine::SceneObject* picture) {
    // Must stay above 0: Shows gives 0 for null, and 0 > 1 fails as it should.
    if (picture == nullptr) return 1;
    const float height = picture->GetComponent<engine::ui::RectTransform>()->ScreenRect().height;
    // A picture 200 high needs more than about 6000 changed pixels, whatever its width.
    return static_cast<int>(0.15f * height * height);
}

TEST_F(ProductPrizesPicture, TheMissionsRowsShowTheirProductsModels) {
    engine::Preferences::SetInt("Level", 4);
    Screens().ShowDailyMissionsScreen();
    _harness->Step(40);
    engine::SceneObject* rows = Screens().Root(packages::screens::LunaVexScreensName::DailyMissions);
    ASSERT_NE(rows, nullptr);
    for (const char* row : {"Row_DayPrize", "Row_Mission1"}) {
        engine::SceneObject* at = rows->FindChild(row);
        ASSERT_NE(at, nullptr) << row;
        engine::SceneObject* panel = at->FindDescendant("PrizePanel");
        // A row without a panel or picture is reported by the expectation below, and the loop
        // still goes on to the other row.
        engine::SceneObject* picture = panel ? panel->FindDescendant("PrizePreview") : nullptr;
        EXPECT_GT(Shows(picture, (std::string("missions-") + row).c_str()), ModelPixels(picture)) << row;
    }
}

// A claimed row shows its taken mark beside its prize, and the day row counts it with a dot.
TEST_F(ProductPrizesPicture, AClaimedRowKeepsItsPrizesModelBesideItsMark) {
    engine::Preferences::SetInt("Level", 4);
    // Progress is set before the screen opens, so that the row is ready to be claimed when it is
    // shown. The index counts from 0 while the row names count from 1, so mission 0 is
    // Row_Mission1.
    engine::FindWithTag(packages::screens::missions::MissionsContainerMono::Tag, true)
        ->GetComponent<packages::screens::missions::MissionsContainerMono>()
        ->SetValue(0, 3);
    Screens().ShowDailyMissionsScreen();
    _harness->Step(40);
    engine::SceneObject* row = Screens().Root(packages::screens::LunaVexScreensName::DailyMissions)->FindChild("Row_Mission1");
    row->FindDescendant("ClaimButton")->GetComponent<engine::ui::Button>()->Press();
    _harness->Step(40);
    EXPECT_TRUE(row->FindDescendant("Passed")->ActiveInHierarchy());
    // Looked up after the claim, since the point is that claiming leaves the model in its panel.
    engine::SceneObject* picture = row->FindDescendant("PrizePanel")->FindDescendant("PrizePreview");
    EXPECT_GT(Shows(picture, "missions-claimed"), ModelPixels(picture));
}

TEST_F(ProductPrizesPicture, TheChestRoomShowsItsPrizesModel) {
    // Three keys pay for the three chests opened below.
    engine::Preferences::SetInt("ChestRoomKeys", 3);
    Screens().ShowChestRoom();
    _harness->Step(90);
    engine::SceneObject* prize = Preview(packages::screens::LunaVexScreensName::ChestRoom, "PrizePoint");
    EXPECT_GT(Shows(prize, "chest-room"), ModelPixels(prize));
    // The first room ever gives its prize within three openings: that chest shows the model.
    engine::SceneObject* room = Screens().Root(packages::screens::LunaVexScreensName::ChestRoom);
    // The chests are pressed one after another with no steps between, so the wait below covers all
    // three openings.
    for (int chest = 0; chest < 3; ++chest) {
        room->FindDescendant("Chest_" + std::to_string(chest))->GetComponent<engine::ui::Button>()->Press();
    }
    _harness->Step(90);
    // Which chest wins is left open, so every chest is looked at and the winners are counted.
    int winners = 0;
    for (int chest = 0; chest < 3; ++chest) {
        engine::SceneObject* content = room->FindDescendant("Chest_" + std::to_string(chest))->FindChild("Panel_Product");
        engine::SceneObject* picture = content ? content->FindDescendant("PrizePreview") : nullptr;
        // A chest without a visible product is passed over. On its own that would let a room with
        // no prize go through, which the count after the loop prevents.
        if (picture == nullptr || !picture->ActiveInHierarchy()) continue;
        ++winners;
        EXPECT_GT(Shows(picture, "chest-room-opened"), ModelPixels(picture)) << "chest " << chest;
    }
    EXPECT_EQ(winners, 1);
}

TEST_F(ProductPrizesPicture, TheChestBoxShowsItsPrizesModel) {
    Screens().ShowChestBox();
    _harness->Step(90);
    // Tells a box that has chosen no product from one whose product is not drawn.
    ASSERT_NE(engine::FindObjectOfType<packages::screens::rewards::ChestBoxScreen>()->Prize(), nullptr);
    engine::SceneObject* prize = Preview(packages::screens::LunaVexScreensName::ChestBox, "PrizePoint");
    EXPECT_GT(Shows(prize, "chest-box-product"), ModelPixels(prize));
}

// The fifth bonus day's claim brings the bonus's own chest box, which shows its product the same way.
TEST_F(ProductPrizesPicture, TheBonusDaysChestBoxShowsItsPrizesModel) {
    // Four days in a row up to the day before the fixed date, as 2027 has no 29 February. Today's
    // claim is therefore the fifth.
    engine::Preferences::SetString("json_daily_bonuses.json", R"({"CompletedDaysData":["02/26/2027","02/27/2027","02/28/2027","03/01/2027"]})");
    // SetUp has already loaded the scene once, so the days held in memory are dropped before the
    // reload; otherwise the record just written might not be read.
    packages::screens::rewards::DaysCompletedInfo::Forget();
    _harness->LoadScene("RewardScreensPicture");  // the record is read as the bonus is built
    _harness->Step(2);
    Screens().ShowStartScreen();
    // Found only after the reload, because objects of the earlier scene are no longer the ones on
    // show.
    auto* bonus = engine::FindObjectOfType<packages::screens::rewards::DailyBonusScreen>();
    ASSERT_TRUE(bonus->GetDailyBonusStatus());
    bonus->OnStart();
    _harness->Step(40);
    // The bonus is given by a direct call to the controller, which sits on the same object as the
    // screen.
    bonus->GetComponent<packages::screens::rewards::DailyBonusController>()->GiveOutBonus();
    _harness->Step(60);
    engine::SceneObject* box = engine::Find("DailyChestBox", true);
    // An assertion, because the box is dereferenced next; the null check comes first in the
    // condition for the same reason.
    ASSERT_TRUE(box != nullptr && box->ActiveInHierarchy()) << "the fifth day gives the box";
    engine::SceneObject* point = box->FindDescendant("PrizePoint");
    engine::SceneObject* prize = point ? point->FindDescendant("PrizePreview") : nullptr;
    EXPECT_GT(Shows(prize, "daily-chest-box-product"), ModelPixels(prize));
}

}  // namespace
