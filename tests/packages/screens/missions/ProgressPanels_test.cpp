// A row's progress view: dots for a target that fits on them, text for the rest, and only one shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/core/Core.h"
#include "engine/ui/UI.h"
#include "packages/screens/missions/ProgressPanels.h"

namespace packages::screens::missions {
namespace {

constexpr engine::Color kStart{1, 1, 1, 0.4f};

// Display → Dots (three dots, each with a mark) and Text.
struct Row {
    Row() {
        harness.GetWorld().AddSubsystem(std::make_unique<engine::ui::UISystem>());
        engine::SceneObject& display = engine::ui::CreateUIObject("Display");
        dots = &engine::ui::CreateUIObject("Dots", &display);
        dots->AddComponent<DotProgressPanel>();
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& dot = engine::ui::CreateUIObject("Dot_" + std::to_string(i), dots);
            dot.AddComponent<engine::ui::Image>().color = kStart;
            engine::ui::CreateUIObject("Mark", &dot).SetActive(false);
            dot.AddComponent<DotProgressChanger>();
        }
        text = &engine::ui::CreateUIObject("Text", &display).AddComponent<engine::ui::Text>();
        text->Object().AddComponent<TextProgressPanel>();
        view = &display.AddComponent<DotOrTextProgressPanel>();
    }
    // "dots marked/shown", or "text <what it reads>", as a player sees the row.
    std::string Seen() const {
        const bool dotsShown = dots->ActiveSelf(), textShown = text->Object().ActiveSelf();
        if (dotsShown == textShown) return "both or neither";
        if (textShown) return "text " + text->GetText();
        int shown = 0, marked = 0;
        for (int i = 0; i < dots->ChildCount(); ++i) {
            const engine::SceneObject& dot = dots->Child(i);
            if (!dot.ActiveSelf()) continue;
            ++shown;
            const bool mark = dot.Child(0).ActiveSelf();
            const bool coloured = dot.GetComponent<engine::ui::Image>()->color != kStart;
            if (mark != coloured) return "a dot marked but not coloured";
            marked += mark;
        }
        return "dots " + std::to_string(marked) + "/" + std::to_string(shown);
    }

    engine::testkit::Harness harness;
    engine::SceneObject* dots = nullptr;
    engine::ui::Text* text = nullptr;
    DotOrTextProgressPanel* view = nullptr;
};

TEST(DotOrTextProgressPanel, SmallTargetsShowAsDotsTheRestAsText) {
    Row row;
    const struct {
        int current, full;
        const char* seen;
    } cases[] = {
        {0, 3, "dots 0/3"},        {2, 3, "dots 2/3"},       {3, 3, "dots 3/3"},
        {1, 2, "dots 1/2"},        {0, 1, "dots 0/1"},       {4, 4, "text 4/4"},  // one more than the dots
        {120, 300, "text 120/300"}, {0, 0, "text 0/0"},     {1, 2, "dots 1/2"},  // back to dots after text
    };
    for (const auto& c : cases) {
        row.view->UpdateProgress(c.current, c.full);
        EXPECT_EQ(row.Seen(), c.seen) << c.current << " of " << c.full;
    }
}

}  // namespace
}  // namespace packages::screens::missions
