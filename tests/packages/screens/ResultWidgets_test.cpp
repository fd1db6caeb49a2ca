// The final screens' small result widgets built from layouts: the percentage bar with its stars, the
// star row, stars on a circle, the level label and the mission icon.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/core/Core.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "packages/screens/final/PercentResultShowing.h"
#include "packages/screens/final/ShowingCurrentMissionIcon.h"
#include "packages/screens/final/StarProgress.h"
#include "packages/screens/layout/ScreenLayout.h"
#include "packages/screens/layout/ScreensLayoutTypes.h"

namespace {

using engine::Json;
using packages::screens::PercentResultShowing;

// Puts the object under a canvas root and returns the built object, not the canvas. It needs a
// live harness in the caller, since the reference points into the scene. Registering on each call
// spares the tests any order among themselves.
engine::SceneObject& Build(const Json& object) {
    packages::screens::RegisterScreensLayoutTypes();
    const Json layout = {{"objects", Json::array({{{"name", "Canvas"}, {"canvas", Json::object()}, {"children", Json::array({object})}}})}};
    return packages::screens::ScreenLayout::Build(layout).at(0)->Child(0);
}

// The stars are authored active, so a dark star in a test is the widget's doing. A count of 0
// gives an empty list of children.
Json Stars(int count) {
    Json stars = Json::array();
    for (int i = 0; i < count; ++i) stars.push_back({{"name", "Star" + std::to_string(i)}, {"image", {{"sprite", "star"}}}});
    return stars;
}

// Equal bounds pin the random percentage, so the outcome can be predicted. The text is authored as
// "?", so reading "0" later proves that the widget wrote it.
Json PercentBar(int percent, int stars) {
    return {{"name", "PercentResult"},
            {"components", Json::array({{{"type", "PercentResultShowing"}, {"percentMin", percent}, {"percentMax", percent}}})},
            {"children", Json::array({{{"name", "PercentResultFilling"}, {"image", {{"type", "filled"}}}},
                                      {{"name", "Stars"}, {"components", Json::array({{{"type", "StarProgress"}}})}, {"children", Stars(stars)}},
                                      {{"name", "TextContainer"}, {"children", Json::array({{{"name", "TextProgress"}, {"text", {{"value", "?"}}}}})}}})}};
}

// Counts by each star's own flag. The bar must have a child named Stars, though that child may be
// empty.
int LitStars(const engine::SceneObject& bar) {
    int lit = 0;
    const engine::SceneObject* stars = bar.FindChild("Stars");
    for (int i = 0; i < stars->ChildCount(); ++i) lit += stars->Child(i).ActiveSelf() ? 1 : 0;
    return lit;
}

TEST(PercentResult, StarsLightEvenlyAlongTheBar) {
    struct Case {
        int percent;
        int stars;
        std::vector<int> lightAt;
    };
    // The numbers fit a spacing of 10000 / (percent * stars): 75 % over 3 stars gives 44.4, hence
    // steps 0, 44 and 88. At 100 % three stars get four lighting steps; the StarProgress test
    // below shows that a call beyond the last star only raises the count. With 0 % only the first
    // step lights, and with no stars none does.
    const Case cases[] = {{75, 3, {0, 44, 88}}, {50, 2, {0, 100}}, {100, 3, {0, 33, 66, 99}}, {0, 3, {0}}, {60, 0, {}}};
    for (const Case& c : cases) {
        const float steps = PercentResultShowing::StepsOnStar(c.percent, c.stars);
        std::vector<int> lit;
        // Walks the same range of steps as the bar and collects the lighting ones, so a missing,
        // doubled or shifted star shows up in the comparison.
        for (int i = 0; i < PercentResultShowing::Steps; ++i) {
            if (PercentResultShowing::LightsStar(i, steps)) lit.push_back(i);
        }
        EXPECT_EQ(lit, c.lightAt) << c.percent << " % over " << c.stars << " stars";
    }
}

TEST(PercentResult, FillsToThePercentageAndEndsItsTextThere) {
    struct Case {
        int percent;
        int stars;
        int lit;
    };
    // The row with no stars checks that the bar still fills and finishes when there is nothing to
    // light.
    for (const Case c : {Case{75, 3, 3}, Case{33, 3, 2}, Case{90, 0, 0}}) {
        engine::testkit::Harness harness;
        engine::SceneObject& bar = Build(PercentBar(c.percent, c.stars));
        harness.Step(1);
        const auto* text = bar.FindChild("TextContainer/TextProgress")->GetComponent<engine::ui::Text>();
        // One frame in, the count has begun at zero and the stars, authored active, are dark.
        EXPECT_EQ(text->GetText(), "0");
        EXPECT_EQ(LitStars(bar), 0);
        const auto* widget = bar.GetComponent<PercentResultShowing>();
        // The limit makes a widget that never finishes fail here instead of hanging the run. It is
        // an ASSERT because the checks after it mean nothing on a half-filled bar.
        ASSERT_TRUE(harness.RunUntil([&] { return widget->Done(); }, 300)) << c.percent;
        EXPECT_EQ(text->GetText(), std::to_string(c.percent));
        // The fill is a fraction, so 75 % is 0.75.
        EXPECT_NEAR(bar.FindChild("PercentResultFilling")->GetComponent<engine::ui::Image>()->FillAmount(), c.percent / 100.0f, 1e-6f);
        EXPECT_EQ(LitStars(bar), c.lit) << c.percent;
    }
}

TEST(PercentResult, TheRandomPercentageStaysWithinItsBoundsGivenEitherWayRound) {
    engine::testkit::Harness harness;
    // Repeated because the percentage is random: one draw could land inside the bounds by luck.
    for (int i = 0; i < 40; ++i) {
        Json bar = PercentBar(0, 3);
        // The minimum is larger than the maximum on purpose; the result must still lie from 70 to
        // 80, both ends included.
        bar["components"][0]["percentMin"] = 80;
        bar["components"][0]["percentMax"] = 70;
        const auto* widget = Build(bar).GetComponent<PercentResultShowing>();
        // The percentage is read after a frame has passed, once the widget has had the chance to
        // start.
        harness.Step(1);
        EXPECT_GE(widget->Percent(), 70);
        EXPECT_LE(widget->Percent(), 80);
    }
}

TEST(StarProgress, StartsDarkLightsOneStarPerCallAndKeepsCounting) {
    engine::testkit::Harness harness;
    engine::SceneObject& row = Build({{"name", "Row"}, {"components", Json::array({{{"type", "StarProgress"}}})}, {"children", Stars(2)}});
    auto* stars = row.GetComponent<packages::screens::StarProgress>();
    EXPECT_EQ(stars->StarsCount(), 2);
    // No frame has run yet, so the stars are put out during the build and cannot flash up lit.
    EXPECT_FALSE(row.Child(0).ActiveSelf());
    EXPECT_FALSE(row.Child(1).ActiveSelf());
    // Three calls for two stars: the extra one has no star to light, must do no harm, and still
    // counts.
    for (int i = 0; i < 3; ++i) stars->SetActiveNextStar();
    EXPECT_TRUE(row.Child(0).ActiveSelf());
    EXPECT_TRUE(row.Child(1).ActiveSelf());
    EXPECT_EQ(stars->CurrentNumberStar(), 3);
}

TEST(StarsOnCircle, TheFirstStarIsAtTheTopAndTheOthersFollowClockwise) {
    struct Case {
        int count;
        std::vector<engine::Vec2> at;
    };
    // Star i of n sits at i * 360 / n degrees clockwise from the top, so x is 100 * sin and y is
    // 100 * cos. For three stars the second is at 120 degrees: 86.60 and -50.
    const Case cases[] = {{4, {{0, 100}, {100, 0}, {0, -100}, {-100, 0}}},
                          {3, {{0, 100}, {86.60f, -50}, {-86.60f, -50}}},
                          {1, {{0, 100}}}};
    for (const Case& c : cases) {
        engine::testkit::Harness harness;
        engine::SceneObject& circle = Build({{"name", "Circle"},
                                             {"components", Json::array({{{"type", "StarsPositionOnCircle"}, {"radius", 100}}})},
                                             {"children", Stars(c.count)}});
        for (int i = 0; i < c.count; ++i) {
            // Read straight after the build, so the stars must be placed without waiting for a
            // frame.
            const engine::Vec2 p = circle.Child(i).GetComponent<engine::ui::RectTransform>()->anchoredPosition;
            EXPECT_NEAR(p.x, c.at[static_cast<std::size_t>(i)].x, 0.01f) << c.count << " stars, star " << i;
            EXPECT_NEAR(p.y, c.at[static_cast<std::size_t>(i)].y, 0.01f) << c.count << " stars, star " << i;
        }
    }
    engine::testkit::Harness harness;
    // With no children there is nothing to spread round the circle, and the build has to get
    // through that case too.
    EXPECT_EQ(Build({{"name", "Empty"}, {"components", Json::array({{{"type", "StarsPositionOnCircle"}}})}}).ChildCount(), 0);
}

TEST(LevelLabel, ReadsTheAuthoredTextThenTheLevel) {
    engine::testkit::Harness harness;
    // Stored before the label is built, so the level is there when the label first reads it.
    engine::Preferences::SetInt("Level", 7);
    engine::SceneObject& label =
        Build({{"name", "Label"}, {"text", {{"value", "Level"}}}, {"components", Json::array({{{"type", "LevelNumber"}}})}});
    harness.Step(2);
    // The authored word is kept and the number follows after a space, so the layout decides the
    // wording.
    EXPECT_EQ(label.GetComponent<engine::ui::Text>()->GetText(), "Level 7");
}

TEST(MissionIcon, TakesThePictureIntoTheImageUnderItsIcon) {
    engine::testkit::Harness harness;
    engine::SceneObject& icon = Build({{"name", "MissionIcon"},
                                       {"components", Json::array({{{"type", "ShowingCurrentMissionIcon"}}})},
                                       {"children", Json::array({{{"name", "CurrentMissionIkon"},
                                                                  {"children", Json::array({{{"name", "Picture"}, {"image", Json::object()}}})}}})}});
    // The texture number is arbitrary: it only has to be recognisable when it is read back from
    // the image.
    engine::ui::Sprite picture;
    picture.texture = 42;
    icon.GetComponent<packages::screens::ShowingCurrentMissionIcon>()->SetImage(picture);
    // The image is a grandchild, reached through CurrentMissionIkon. That spelling has to be the
    // same in the layout and in the lookup.
    EXPECT_EQ(icon.FindChild("CurrentMissionIkon/Picture")->GetComponent<engine::ui::Image>()->sprite.texture, 42u);
}

}  // namespace
