// The play area's pointer: the first pointer down plays, whatever its id, until that pointer is up, the
// finger slides off or the area is deselected; other fingers meanwhile change nothing.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/hero/Control.h"
#include "game/hero/SwipeComponent.h"
#include "tests/game/hero/HeroScene.h"

namespace {

using game::level::Control;
using game::level::SwipeComponent;

constexpr engine::Vec2 kScreen{270, 480};

struct Touch {
    bool down;
    int pointer;
};

struct Case {
    const char* name;
    std::vector<Touch> touches;
    bool holding;  // the hero still holds after them
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class PlayAreaFingers : public ::testing::TestWithParam<Case> {};

TEST_P(PlayAreaFingers, FollowTheFirstPointerDownUntilItIsUp) {
    auto game = tests::HeroGame();
    ASSERT_TRUE(game.RunUntil([] { return Control::Instance->Floored() && !Control::Instance->IsGrowing(); }, 240));
    game.Step(30);
    for (const Touch& touch : GetParam().touches) {
        if (touch.down) {
            game.Harness().Press(kScreen, touch.pointer);
        } else {
            game.Harness().Release(touch.pointer);
        }
        game.Step(2);
    }
    EXPECT_EQ(Control::Instance->PressedToGrow(), GetParam().holding) << GetParam().name;
    if (GetParam().holding) {
        EXPECT_TRUE(game.RunUntil([] { return Control::Instance->IsGrowing(); }, 120)) << GetParam().name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Touches, PlayAreaFingers,
    ::testing::Values(Case{"a finger with a high id holds", {{true, 5}}, true},
                      Case{"the mouse holds", {{true, 0}}, true},
                      Case{"its own up releases", {{true, 5}, {false, 5}}, false},
                      Case{"a second finger's down and up change nothing", {{true, 5}, {true, 6}, {false, 6}}, true},
                      Case{"the first finger's up releases while a second is down", {{true, 5}, {true, 6}, {false, 5}}, false},
                      Case{"after a release the next finger down plays", {{true, 5}, {false, 5}, {true, 2}}, true},
                      Case{"an up of a finger that never played changes nothing", {{true, 1}, {false, 3}}, true}));

TEST(PlayArea, ExitAndDeselectReleaseAndFreeItForTheNextFinger) {
    auto game = tests::HeroGame();
    ASSERT_TRUE(game.RunUntil([] { return Control::Instance->Floored() && !Control::Instance->IsGrowing(); }, 240));
    auto* area = game.Find<SwipeComponent>();
    ASSERT_NE(area, nullptr);
    for (const bool exit : {true, false}) {
        game.Harness().Press(kScreen, 4);
        game.Step(2);
        ASSERT_EQ(area->PlayingPointer(), 4);
        if (exit) {
            area->OnPointerExit();
        } else {
            area->OnDeselect();
        }
        EXPECT_FALSE(Control::Instance->PressedToGrow()) << (exit ? "exit" : "deselect");
        EXPECT_FALSE(area->PlayingPointer().has_value());
        // The finger that slid off lifts later; by then another one may play.
        game.Harness().Press(kScreen, 7);
        game.Step(2);
        EXPECT_EQ(area->PlayingPointer(), 7);
        game.Harness().Release(4);
        game.Step(2);
        EXPECT_TRUE(Control::Instance->PressedToGrow()) << "the old finger's up released the new one";
        game.Harness().Release(7);
        game.Step(2);
    }
}

// A button drawn over the play area (the settings gear on the start screen) takes its own press: the
// level neither starts nor grows the blade, while a press beside it plays.
TEST(PlayArea, APressOnAButtonAboveItIsTheButtons) {
    auto game = tests::HeroGame();
    ASSERT_TRUE(game.RunUntil([] { return Control::Instance->Floored() && !Control::Instance->IsGrowing(); }, 240));
    engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    engine::SceneObject& gear = engine::ui::CreateUIObject("Button_Settings", &canvas);
    auto& rect = *gear.GetComponent<engine::ui::RectTransform>();
    rect.anchorMin = {0, 0.8f};  // the top-left corner of the screen, whatever the canvas scale
    rect.anchorMax = {0.2f, 1};
    rect.sizeDelta = {0, 0};
    gear.AddComponent<engine::ui::Image>();
    int clicks = 0;
    gear.AddComponent<engine::ui::Button>().onClick.AddListener([&clicks] { ++clicks; });
    game.Step(2);
    game.Harness().Press({60, 900}, 1);
    game.Step(2);
    game.Harness().Release(1);
    game.Step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(game.Find<SwipeComponent>()->PlayingPointer().has_value());
    EXPECT_FALSE(Control::Instance->IsGrowing());
    game.Harness().Press(kScreen, 2);
    game.Step(2);
    EXPECT_EQ(game.Find<SwipeComponent>()->PlayingPointer(), 2);
    EXPECT_TRUE(Control::Instance->PressedToGrow());
}

}  // namespace
