/*
 * Runs the frame rate display and the drag handler as real components on a panel in a headless
 * world. The harness advances frames and supplies pointer input, and the tests read the results
 * from the label texts, the panel's rectangle and its place among its siblings. A component builds
 * its presenter when it wakes up, so its settings have to be in place by then. If that fails, an
 * error is logged and the presenter stays null, which the tests check through a log capture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/TestHarness.h"
#include "engine/core/Core.h"
#include "engine/ui/UI.h"
#include "packages/diagnostics/DragHandlerComponent.h"
#include "packages/diagnostics/FPSDisplayComponent.h"
#include "tests/support/LogCapture.h"

namespace {
using packages::diagnostics::DragHandlerComponent;
using packages::diagnostics::FPSDisplayComponent;

// The fixture sets no bands, so these are the colours the component uses by default.
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

// A 1080 × 1920 screen, so canvas units are pixels; the FPS panel (300 × 100) sits at the centre.
class FPSPanel : public ::testing::Test {
protected:
    FPSPanel() {
        engine::Screen::SetSize(1080, 1920);
        engine::Screen::ResetSafeArea();
        harness.GetWorld().AddSubsystem(std::make_unique<engine::ui::UISystem>());
        canvas = &engine::ui::CreateUIObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        // Gives the panel a sibling; without one, coming to the front would change nothing.
        engine::ui::CreateUIObject("Background", canvas);
        panel = &engine::ui::CreateUIObject("FPSPanel", canvas);
        rect = panel->GetComponent<engine::ui::RectTransform>();
        rect->sizeDelta = {300, 100};
        panel->AddComponent<engine::ui::Image>();
        // AddCounter takes the labels by position, so this order must stay highest, average,
        // lowest.
        for (const char* name : {"Highest", "Average", "Lowest"}) {
            labels.push_back(&engine::ui::CreateUIObject(name, panel).AddComponent<engine::ui::Text>());
        }
    }
    // The screen size is shared by the whole process, so it is put back for the tests that follow.
    ~FPSPanel() override {
        engine::Screen::SetSize(540, 960);
        engine::Screen::ResetSafeArea();
    }

    // The returned counter has no presenter if the frame range was refused, so check it before
    // use.
    FPSDisplayComponent& AddCounter(int frameRange) {
        panel->SetActive(false);  // awakened with its settings once active again
        auto& counter = panel->AddComponent<FPSDisplayComponent>();
        counter.frameRange = frameRange;
        counter.highestFPSLabel = labels[0];
        counter.averageFPSLabel = labels[1];
        counter.lowestFPSLabel = labels[2];
        panel->SetActive(true);
        return counter;
    }

    // Moves in a straight line, one frame per step, so the drag handler sees a series of small
    // moves. The last step has t equal to 1 and lands on `to`.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 20) {
        harness.Press(from);
        harness.Step();
        for (int i = 1; i <= steps; ++i) {
            // Divided as floats; as integers the result would be 0 up to the last step, and the
            // pointer would jump.
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            harness.Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            harness.Step();
        }
        harness.Release();
        harness.Step();
    }

    engine::testkit::Harness harness;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* panel = nullptr;
    engine::ui::RectTransform* rect = nullptr;
    std::vector<engine::ui::Text*> labels;
};

TEST_F(FPSPanel, LabelsShowTheHeadlessFrameRate) {
    // After one frame the ten entries hold 59 and nine zeros: the average is 5.9, cut to 5 and
    // shown as "05", and the lowest is 0.
    AddCounter(10);
    harness.Step();
    EXPECT_EQ(labels[0]->GetText(), "59");  // the single-precision 1/60 s
    EXPECT_EQ(labels[0]->color, kGreen);
    EXPECT_EQ(labels[1]->GetText(), "05");
    EXPECT_EQ(labels[2]->GetText(), "00");
    EXPECT_EQ(labels[2]->color, kRed);
    // Nine more frames fill the ring, so no zero is left to pull the average or the lowest down.
    harness.Step(9);
    for (const auto* label : labels) {
        EXPECT_EQ(label->GetText(), "59");
        EXPECT_EQ(label->color, kGreen);
    }
}

TEST_F(FPSPanel, TheThirdClickHidesThePanel) {
    AddCounter(10);
    harness.Step();
    // The centre of the screen is inside the panel, which covers 390 to 690 across and 910 to 1010
    // along the height.
    harness.Tap({540, 960});
    harness.Tap({540, 960});
    EXPECT_TRUE(panel->ActiveSelf());
    harness.Tap({540, 960});
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(FPSPanel, AFrameRangeOfZeroIsLoggedAndLeavesTheLabelsAlone) {
    // Set up before the counter, because the error is logged while the panel becomes active.
    tests::LogCapture log;
    auto& counter = AddCounter(0);
    harness.Step(3);
    EXPECT_EQ(counter.Presenter(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Frame range must be from 1 to 99"));
    EXPECT_EQ(labels[0]->GetText(), "");
}

TEST_F(FPSPanel, DraggingMovesThePanelWithThePointerAndBringsItToTheFront) {
    auto& drag = panel->AddComponent<DragHandlerComponent>();
    ASSERT_NE(drag.Presenter(), nullptr);
    // Puts the panel behind the background, so its place as last child at the end must come from
    // the drag.
    panel->SetAsFirstSibling();
    harness.Step();
    const engine::Rect before = rect->ScreenRect();
    harness.Press({540, 960});
    harness.Step();
    harness.Move({560, 960});  // past the drag threshold: the drag begins here
    harness.Step();
    // Measured once the drag has begun, because the way up to the threshold may be lost. From here
    // the panel has to follow the pointer exactly: 560 to 660 is 100 across, and 960 to 1010 is
    // 50.
    const engine::Rect started = rect->ScreenRect();
    harness.Move({660, 1010});
    harness.Step();
    harness.Release();
    harness.Step();
    EXPECT_NEAR(rect->ScreenRect().x - started.x, 100, 0.5f);
    EXPECT_NEAR(rect->ScreenRect().y - started.y, 50, 0.5f);
    // The first 20 pixels may or may not have moved the panel, so the tolerance covers both.
    EXPECT_NEAR(started.x, before.x, 20.5f);
    EXPECT_EQ(panel->SiblingIndex(), canvas->ChildCount() - 1);
}

TEST_F(FPSPanel, APanelPushedPastAnEdgeSnapsOntoIt) {
    panel->AddComponent<DragHandlerComponent>();
    harness.Step();
    // The pointer travels further than the panel could: the part before the drag threshold is lost.
    Drag({540, 960}, {1060, 960});
    EXPECT_NEAR(rect->ScreenRect().x + rect->ScreenRect().width, 1080, 0.5f);
    // Each drag has to start on the panel where the last one left it, so their order matters. It
    // now covers 780 to 1080 across and 910 to 1010 in height; it has 910 pixels to go, and the
    // pointer travels 1000.
    Drag({900, 915}, {900, 1915});
    EXPECT_NEAR(rect->ScreenRect().y + rect->ScreenRect().height, 1920, 0.5f);
    EXPECT_NEAR(rect->ScreenRect().x + rect->ScreenRect().width, 1080, 0.5f);
    Drag({900, 1870}, {10, 1870});
    EXPECT_NEAR(rect->ScreenRect().x, 0, 0.5f);
    // The longer way is split into 40 steps of about 47 pixels, close to the 50 of the second
    // drag.
    Drag({100, 1900}, {100, 2}, 40);
    EXPECT_NEAR(rect->ScreenRect().y, 0, 0.5f);
    // Within the canvas the panel simply follows.
    Drag({150, 50}, {450, 650});
    // The pointer moves 300 across and 600 in height, so even after the loss before the threshold
    // the panel is well clear of both edges.
    EXPECT_GT(rect->ScreenRect().x, 100);
    EXPECT_GT(rect->ScreenRect().y, 100);
}

TEST_F(FPSPanel, APanelOutsideACanvasDoesNotDrag) {
    tests::LogCapture log;
    auto& loose = engine::ui::CreateUIObject("Loose");
    auto& drag = loose.AddComponent<DragHandlerComponent>();
    EXPECT_EQ(drag.Presenter(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Canvas is null"));
    // This object is inside the canvas but has no rectangle transform, so the canvas is found and
    // the next check fails with its own message.
    auto& plain = engine::CreateObject("NoRect", canvas);
    EXPECT_EQ(plain.AddComponent<DragHandlerComponent>().Presenter(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Panel's transform cannot be casted"));
}

}  // namespace
