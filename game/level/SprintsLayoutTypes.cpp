/*
 * Teaches the screen layout registry to build the sprint counter and the worlds bar from JSON. The
 * counter's lists are parsed on the spot, and unusable lengths or unknown sprites are reported as
 * build problems without stopping the build. The bar takes its gaps directly, while its links to
 * other objects are handed to the build as references, each with a callback that fills in one
 * member of the bar.
 */
#include "game/level/SprintsLayoutTypes.h"

#include "engine/core/SceneObject.h"
#include "game/level/ProgressTargetsCounter.h"
#include "game/level/WorldsProgressBar.h"
#include "packages/screens/layout/LayoutRegistry.h"
#include "packages/screens/layout/ScreenLayout.h"
#include "packages/screens/layout/ScreenSprites.h"

namespace game::level {
namespace {

using engine::Json;
using engine::SceneObject;
using packages::screens::LayoutBuild;
namespace layout = packages::screens::layout;

// The result is a reference, so the fallback for a missing key is static and outlives the call.
const Json& Field(const Json& object, std::string_view key) {
    static const Json none;
    auto it = object.find(key);
    return it == object.end() ? none : *it;
}

// A list of sprite names, one per sprint; "" leaves that sprint without a picture.
std::vector<std::optional<engine::ui::Sprite>> Sprites(const Json& names, SceneObject& object, LayoutBuild& build) {
    // Every name yields exactly one entry, even when it is blank, unknown or not a string, so
    // positions keep matching the sprints. With {"a", "", "b"}, the picture for "b" stays at index
    // 2.
    std::vector<std::optional<engine::ui::Sprite>> out;
    for (const Json& name : names) {
        const std::string text = name.is_string() ? name.get<std::string>() : "";
        if (text.empty()) {
            out.emplace_back();
        } else if (!packages::screens::ScreenSprites::Has(text)) {
            build.Problem(object, "ProgressTargetsCounter: unknown sprite \"" + text + "\"");
            out.emplace_back();
        } else {
            out.emplace_back(packages::screens::ScreenSprites::Get().Sprite(text));
        }
    }
    return out;
}

// The member pointer lets one function serve every link of the bar, and its type T also decides
// which component is looked up on the target. The callback holds copies of the reference and the
// member pointer, so it does not depend on this call's arguments still existing, and it tests the
// bar before writing to it. An empty path leaves the member unset.
template <typename T>
void Link(LayoutBuild& build, SceneObject& object, const Json& f, std::string_view key, const engine::Ref<WorldsProgressBar>& bar,
          engine::Ref<T> WorldsProgressBar::*member) {
    const std::string path = layout::Text(f, key);
    if (path.empty()) return;
    build.Reference(object, path, [bar, member](SceneObject* target) {
        if (bar && target) (*bar).*member = target->GetComponent<T>();
    });
}

}  // namespace

void RegisterSprintsLayoutTypes() {
    auto& registry = packages::screens::LayoutRegistry::Instance();
    registry.AddComponent("ProgressTargetsCounter", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& counter = object.AddComponent<ProgressTargetsCounter>();
        // An entry that is not an integer becomes 0 instead of being skipped. SprintMath::Problem
        // then reports it, and the later lengths keep their places.
        for (const Json& length : Field(f, "sprintLong")) counter._sprintLong.push_back(length.is_number_integer() ? length.get<int>() : 0);
        if (const std::string problem = SprintMath::Problem(counter._sprintLong); !problem.empty()) {
            build.Problem(object, "ProgressTargetsCounter: " + problem);
        }
        // Anything but a JSON true hides the bar for that sprint, and so does a list too short to
        // reach it, since ShowBar checks the bounds.
        for (const Json& flag : Field(f, "showBar")) counter._showBar.push_back(flag.is_boolean() && flag.get<bool>());
        counter._firstImages = Sprites(Field(f, "firstImages"), object, build);
        counter._targetImages = Sprites(Field(f, "targetImages"), object, build);
        // One event slot per authored length, so that an event's index is the sprint's index.
        counter._sprintsTargetEvents.resize(counter._sprintLong.size());
        counter._sprintsStartEvents.resize(counter._sprintLong.size());
    });
    registry.AddComponent("WorldsProgressBar", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& bar = object.AddComponent<WorldsProgressBar>();
        bar._backgroundGap = layout::Number(f, "backgroundGap", 0);
        bar._levelGap = layout::Number(f, "levelGap", 0);
        bar._imagesGap = layout::Vector(Field(f, "imagesGap"), {0, 0});
        const engine::Ref<WorldsProgressBar> ref(&bar);
        Link(build, object, f, "firstImage", ref, &WorldsProgressBar::_firstImage);
        Link(build, object, f, "targetImage", ref, &WorldsProgressBar::_targetImage);
        Link(build, object, f, "barBackground", ref, &WorldsProgressBar::_barBackground);
        Link(build, object, f, "mainSlider", ref, &WorldsProgressBar::_mainSlider);
        Link(build, object, f, "crystalSlider", ref, &WorldsProgressBar::_crystalSlider);
        Link(build, object, f, "finishSlider", ref, &WorldsProgressBar::_finishSlider);
        Link(build, object, f, "shopSlider", ref, &WorldsProgressBar::_shopSlider);
    });
}

}  // namespace game::level
