/*
 * Turns a layout's JSON into a tree of UI objects, and can check the same JSON without building
 * anything. Build goes through the specs depth first with BuildObject, which adds visuals, then
 * children, then registered components. Links to other objects are queued in the LayoutBuild and
 * resolved once the tree stands, because a path may lead to an object built later. Binding targets
 * stay names until the action runs. Bad data becomes a LayoutProblem with the object's path, and
 * the build goes on. Check gathers the object names first, then tests the specs against them and
 * the registry.
 */
#include "packages/screens/layout/ScreenLayout.h"

#include <set>

#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/animation/Animator.h"
#include "engine/ui/UI.h"
#include "packages/screens/layout/LayoutRegistry.h"
#include "packages/screens/layout/ScreenSprites.h"

namespace packages::screens {
namespace {
using engine::Json;
namespace ui = engine::ui;

// Bare scene names; PathFor turns "loading" into "screens/loading.json".
constexpr const char* kScenes[] = {"loading", "ScreenScene", "DevTools"};

using layout::Field;

// Searches a small table of names; one that is not in it falls back to the centre.
ui::TextAnchor Anchor(const std::string& name) {
    static const std::pair<const char*, ui::TextAnchor> kNames[] = {
        {"upperLeft", ui::TextAnchor::UpperLeft},   {"upper", ui::TextAnchor::UpperCenter},
        {"upperRight", ui::TextAnchor::UpperRight}, {"left", ui::TextAnchor::MiddleLeft},
        {"center", ui::TextAnchor::MiddleCenter},   {"right", ui::TextAnchor::MiddleRight},
        {"lowerLeft", ui::TextAnchor::LowerLeft},   {"lower", ui::TextAnchor::LowerCenter},
        {"lowerRight", ui::TextAnchor::LowerRight},
    };
    for (const auto& [key, anchor] : kNames) {
        if (name == key) return anchor;
    }
    return ui::TextAnchor::MiddleCenter;
}

// A missing rect or the word "stretch" makes the object fill its parent. Otherwise the fields are
// laid over the values the RectTransform already has, and the anchors must be set before the size,
// whose default depends on them.
void ApplyRect(ui::RectTransform& rect, const Json& spec) {
    if (spec.is_null() || (spec.is_string() && spec.get<std::string>() == "stretch")) {
        rect.StretchToParent();
        return;
    }
    rect.anchorMin = layout::Vector(Field(spec, "anchorMin"), rect.anchorMin);
    rect.anchorMax = layout::Vector(Field(spec, "anchorMax"), rect.anchorMax);
    // A single "anchor" wins over anchorMin and anchorMax and pins both to one point.
    if (const Json& anchor = Field(spec, "anchor"); !anchor.is_null()) {
        rect.anchorMin = rect.anchorMax = layout::Vector(anchor, rect.anchorMin);
    }
    rect.pivot = layout::Vector(Field(spec, "pivot"), rect.pivot);
    rect.anchoredPosition = layout::Vector(Field(spec, "pos"), rect.anchoredPosition);
    // When both anchors share a point, a missing size keeps the existing sizeDelta. When they
    // differ it becomes zero: anchorMin (0, 0) and anchorMax (1, 0) without a size give {0, 0}, so
    // the initial size is not carried over into a stretched rect.
    rect.sizeDelta = layout::Vector(Field(spec, "size"), rect.anchorMin == rect.anchorMax ? rect.sizeDelta : engine::Vec2{0, 0});
}

// An unknown sprite is reported but the image is still added, with the default sprite that
// ScreenSprites returns for a name it has no recipe for.
void ApplyImage(engine::SceneObject& object, const Json& spec, LayoutBuild& build) {
    auto& image = object.AddComponent<ui::Image>();
    const std::string sprite = layout::Text(spec, "sprite", "white");
    if (!ScreenSprites::Has(sprite)) build.Problem(object, "unknown sprite \"" + sprite + "\"");
    image.sprite = ScreenSprites::Get().Sprite(sprite);
    image.color = layout::Colour(Field(spec, "color"), engine::Color::White());
    image.raycastTarget = layout::Flag(spec, "raycast", false);
    image.pixelsPerUnitMultiplier = layout::Number(spec, "ppu", 1);
    // The default follows the sprite: "rounded" has a sliced recipe and gets "sliced", while
    // "gear" gets "simple". An explicit type wins, and one other than "sliced" or "filled" leaves
    // the image's initial type.
    const std::string type = layout::Text(spec, "type", ScreenSprites::IsSliced(sprite) ? "sliced" : "simple");
    if (type == "sliced") image.type = ui::ImageType::Sliced;
    if (type == "filled") {
        image.type = ui::ImageType::Filled;
        const std::string method = layout::Text(spec, "fillMethod", "horizontal");
        image.fillMethod = method == "vertical" ? ui::FillMethod::Vertical
                           : method == "radial" ? ui::FillMethod::Radial360
                                                : ui::FillMethod::Horizontal;
        image.fillOrigin = layout::Integer(spec, "fillOrigin", 0);
        image.SetFillAmount(layout::Number(spec, "fillAmount", 1));
    }
}

void ApplyText(engine::SceneObject& object, const Json& spec) {
    auto& text = object.AddComponent<ui::Text>(layout::Text(spec, "value"));
    text.SetFontSize(layout::Number(spec, "size", 56));
    text.color = layout::Colour(Field(spec, "color"), engine::Color::White());
    text.SetAlignment(Anchor(layout::Text(spec, "align", "center")));
    text.SetBold(layout::Flag(spec, "bold", false));
    text.SetRichText(layout::Flag(spec, "rich", false));
    text.SetWrap(layout::Flag(spec, "wrap", true));
    text.raycastTarget = layout::Flag(spec, "raycast", false);
    // Only a number switches best fit on, and that number is passed along with it; other kinds of
    // value are ignored.
    if (const Json& fit = Field(spec, "bestFit"); fit.is_number()) text.SetBestFit(true, fit.get<float>());
}

void ApplyButton(engine::SceneObject& object, const Json& spec, LayoutBuild& build) {
    auto& button = object.AddComponent<ui::Button>();
    // Picks up the graphic already on this object, which is why BuildObject applies image and text
    // before the button.
    button.targetGraphic = object.GetComponent<ui::Graphic>();
    button.colorTint = layout::Flag(spec, "tint", true);
    if (const std::string target = layout::Text(spec, "target"); !target.empty()) {
        // The setter runs later, in ResolveReferences, so it holds a Ref and tests it instead of
        // keeping a raw pointer. When the path leads nowhere, graphic is null and the one chosen
        // above stays.
        const engine::Ref<ui::Button> ref(&button);
        build.Reference(object, target, [ref](engine::SceneObject* graphic) {
            if (ref && graphic) ref->targetGraphic = graphic->GetComponent<ui::Graphic>();
        });
    }
    if (const Json& click = Field(spec, "onClick"); !click.is_null()) {
        // Action gives an empty function when no binding is usable, and then no listener is added.
        if (auto action = build.Action(object, click)) button.onClick.AddListener(std::move(action));
    }
}

void ApplySlider(engine::SceneObject& object, const Json& spec, LayoutBuild& build) {
    auto& slider = object.AddComponent<ui::Slider>();
    slider.interactable = layout::Flag(spec, "interactable", false);
    slider.colorTint = false;
    // The fill object is often a child, and children are not built yet at this point, so fillRect
    // is set once references are resolved.
    const engine::Ref<ui::Slider> ref(&slider);
    if (const std::string fill = layout::Text(spec, "fill"); !fill.empty()) {
        build.Reference(object, fill, [ref](engine::SceneObject* target) {
            if (ref && target) ref->fillRect = target->GetComponent<ui::RectTransform>();
        });
    }
    slider.SetValueWithoutNotify(layout::Number(spec, "value", 0));
}

// Builds one spec and, by recursion, its children. roots is passed for top-level objects and is
// null for children, so the list that Build returns holds no descendants.
void BuildObject(const Json& spec, engine::SceneObject* parent, LayoutBuild& build, std::vector<engine::SceneObject*>* roots) {
    engine::SceneObject& object = ui::CreateUIObject(layout::Text(spec, "name", "Object"), parent);
    if (roots) roots->push_back(&object);
    if (const std::string tag = layout::Text(spec, "tag"); !tag.empty()) {
        // An unknown tag is reported yet still set, whereas an unknown layer, below, is reported
        // and the object's layer is left alone.
        if (!LayoutRegistry::Instance().HasTag(tag)) build.Problem(object, "unknown tag \"" + tag + "\"");
        object.SetTag(tag);
    }
    if (const std::string layer = layout::Text(spec, "layer"); !layer.empty()) {
        const int index = engine::LayerMask::NameToLayer(layer);
        if (index < 0) build.Problem(object, "unknown layer \"" + layer + "\"");
        else object.SetLayer(index);
    }
    ApplyRect(*object.GetComponent<ui::RectTransform>(), Field(spec, "rect"));
    if (const Json& scale = Field(spec, "scale"); !scale.is_null()) {
        const engine::Vec2 s = layout::Vector(scale, {1, 1});
        // Layout scales have two parts; z is fixed at 1.
        object.SetLocalScale({s.x, s.y, 1});
    }
    if (const Json& canvas = Field(spec, "canvas"); !canvas.is_null()) {
        auto& c = object.AddComponent<ui::Canvas>();
        c.sortingOrder = layout::Integer(canvas, "sortingOrder", 0);
        c.matchWidthOrHeight = layout::Number(canvas, "match", 0);
    }
    if (const Json& group = Field(spec, "group"); !group.is_null()) {
        auto& g = object.AddComponent<ui::CanvasGroup>();
        g.alpha = layout::Number(group, "alpha", 1);
        g.interactable = layout::Flag(group, "interactable", true);
        g.blocksRaycasts = layout::Flag(group, "blocksRaycasts", true);
    }
    if (const Json& image = Field(spec, "image"); !image.is_null()) ApplyImage(object, image, build);
    if (const Json& text = Field(spec, "text"); !text.is_null()) ApplyText(object, text);
    if (const Json& outline = Field(spec, "outline"); !outline.is_null()) {
        auto& o = object.AddComponent<ui::Outline>();
        o.effectColor = layout::Colour(Field(outline, "color"), o.effectColor);
        o.effectDistance = layout::Vector(Field(outline, "distance"), o.effectDistance);
    }
    if (const Json& button = Field(spec, "button"); !button.is_null()) ApplyButton(object, button, build);
    if (const Json& slider = Field(spec, "slider"); !slider.is_null()) ApplySlider(object, slider, build);
    if (const std::string animator = layout::Text(spec, "animator"); !animator.empty()) {
        if (auto controller = LayoutRegistry::Instance().Animator(animator)) {
            object.AddComponent<engine::Animator>(controller);
        } else {
            build.Problem(object, "unknown animator \"" + animator + "\"");
        }
    }
    if (const Json& children = Field(spec, "children"); children.is_array()) {
        for (const Json& child : children) BuildObject(child, &object, build, nullptr);
    }
    // Components last, so their fields may name the children above.
    if (const Json& components = Field(spec, "components"); components.is_array()) {
        for (const Json& component : components) {
            const std::string type = layout::Text(component, "type");
            // An entry of unknown type is reported and skipped, so the object's remaining
            // components are still built.
            const auto* builder = LayoutRegistry::Instance().FindComponent(type);
            if (builder == nullptr) {
                build.Problem(object, "unknown component \"" + type + "\"");
                continue;
            }
            (*builder)(object, component, build);
        }
    }
    // Comes last, so the object is switched off with its children and components already in place.
    if (!layout::Flag(spec, "active", true)) object.SetActive(false);
}

// The default name "Object" is the same one BuildObject and CheckObject use. The three have to
// agree, or the checker would judge binding targets by names that the build does not give.
void CollectNames(const Json& spec, std::set<std::string>& names) {
    names.insert(layout::Text(spec, "name", "Object"));
    if (const Json& children = Field(spec, "children"); children.is_array()) {
        for (const Json& child : children) CollectNames(child, names);
    }
}

// The method and the target are checked separately, so one binding can add two problems. The
// target is compared as a bare name with the names of the whole layout, not as a path relative to
// the object.
void CheckBindings(const Json& bindings, const std::string& where, const std::set<std::string>& names,
                   std::vector<LayoutProblem>& out) {
    if (!bindings.is_array()) {
        out.push_back({where, "bindings must be a list"});
        return;
    }
    for (const Json& binding : bindings) {
        const std::string method = layout::Text(binding, "method");
        const std::string target = layout::Text(binding, "target");
        if (LayoutRegistry::Instance().FindMethod(method) == nullptr) out.push_back({where, "unknown method \"" + method + "\""});
        if (!names.contains(target)) out.push_back({where, "no object \"" + target + "\" to call " + method + " on"});
    }
}

// The path grows from an empty parent, so a nested object is reported as "/Menu/Play", with a
// leading slash that PathOf does not give. Layer names and relative references are not examined
// here; they are reported while building.
void CheckObject(const Json& spec, const std::string& parentPath, const std::set<std::string>& names,
                 std::vector<LayoutProblem>& out) {
    const std::string path = parentPath + "/" + layout::Text(spec, "name", "Object");
    const LayoutRegistry& registry = LayoutRegistry::Instance();
    if (const std::string tag = layout::Text(spec, "tag"); !tag.empty() && !registry.HasTag(tag)) {
        out.push_back({path, "unknown tag \"" + tag + "\""});
    }
    if (const Json& image = Field(spec, "image"); !image.is_null()) {
        const std::string sprite = layout::Text(image, "sprite", "white");
        if (!ScreenSprites::Has(sprite)) out.push_back({path, "unknown sprite \"" + sprite + "\""});
    }
    if (const std::string animator = layout::Text(spec, "animator"); !animator.empty() && !registry.HasAnimator(animator)) {
        out.push_back({path, "unknown animator \"" + animator + "\""});
    }
    // Field answers a missing key with null, so an object without a button ends up with a null
    // click and is passed over.
    if (const Json& click = Field(Field(spec, "button"), "onClick"); !click.is_null()) CheckBindings(click, path, names, out);
    if (const Json& components = Field(spec, "components"); components.is_array()) {
        for (const Json& component : components) {
            const std::string type = layout::Text(component, "type");
            if (registry.FindComponent(type) == nullptr) out.push_back({path, "unknown component \"" + type + "\""});
            // Any list of bindings among the fields is an event bound in the layout.
            for (const auto& [key, value] : component.items()) {
                // The first element decides: a list starting with an object that holds "method"
                // counts as bindings, a list of numbers does not. The emptiness test must come
                // before value[0]. Problems in the pauseOn list of a PauseMode on "/Menu" are
                // filed under "/Menu PauseMode.pauseOn".
                if (value.is_array() && !value.empty() && value[0].is_object() && value[0].contains("method")) {
                    CheckBindings(value, path + " " + type + "." + key, names, out);
                }
            }
        }
    }
    if (const Json& children = Field(spec, "children"); children.is_array()) {
        for (const Json& child : children) CheckObject(child, path, names, out);
    }
}

}  // namespace

// The path is worked out now and stored as text, so the report still reads correctly if the object
// is moved or destroyed later.
void LayoutBuild::Problem(const engine::SceneObject& at, std::string what) {
    _problems.push_back({ScreenLayout::PathOf(at), std::move(what)});
}

// `from` is kept as a Ref, so ResolveReferences can tell if the object has gone by the time the
// path is followed.
void LayoutBuild::Reference(engine::SceneObject& from, std::string path, std::function<void(engine::SceneObject*)> set) {
    _references.push_back({&from, std::move(path), std::move(set)});
}

// Method names are resolved now, so an unknown one is reported during the build and dropped while
// the others keep their order. Targets are looked up again on each run, so they may be created
// after the action. The result is empty when the list is malformed or nothing in it is usable, and
// callers must test it before calling it.
std::function<void()> LayoutBuild::Action(const engine::SceneObject& at, const engine::Json& bindings) {
    struct Call {
        std::string target;
        std::string method;
        std::string argument;
        // Points at the registry's function instead of copying it, so the method has to stay
        // registered for as long as an action may run.
        const LayoutRegistry::Method* run;
    };
    std::vector<Call> calls;
    if (!bindings.is_array()) {
        Problem(at, "bindings must be a list");
        return {};
    }
    for (const Json& binding : bindings) {
        Call call{layout::Text(binding, "target"), layout::Text(binding, "method"), layout::Text(binding, "argument"), nullptr};
        call.run = LayoutRegistry::Instance().FindMethod(call.method);
        if (call.run == nullptr) {
            Problem(at, "unknown method \"" + call.method + "\"");
            continue;
        }
        calls.push_back(std::move(call));
    }
    if (calls.empty()) return {};
    return [calls = std::move(calls)] {
        for (const Call& call : calls) {
            // A target that cannot be found is logged and skipped, so the remaining calls still
            // run.
            engine::SceneObject* target = engine::Find(call.target, true);
            if (target == nullptr) {
                engine::Log::Error("Layout binding: no object \"" + call.target + "\" for " + call.method);
                continue;
            }
            (*call.run)(*target, call.argument);
        }
    };
}

// Calls each queued setter once, with null when its path failed, so setters must accept null. They
// must not queue further references, because adding to _references would invalidate the loop over
// it. Clearing the list at the end keeps a second call from running the setters again.
void LayoutBuild::ResolveReferences() {
    for (PendingReference& reference : _references) {
        engine::SceneObject* at = reference.from.Get();
        std::size_t start = 0;
        // Follows the path part by part. For "../Icon", 7 characters long, the slash is at 2, so
        // the first part is ".." and start becomes 3. No further slash is found, so end is clamped
        // to 7, the part is "Icon" and start becomes 8, which ends the loop. Empty parts and "."
        // stay in place, so an empty path gives the starting object itself.
        while (at != nullptr && start <= reference.path.size()) {
            const std::size_t end = std::min(reference.path.find('/', start), reference.path.size());
            const std::string_view part = std::string_view(reference.path).substr(start, end - start);
            if (part == "..") {
                at = at->Parent();
            } else if (!part.empty() && part != ".") {
                at = at->FindChild(part);
            }
            start = end + 1;
        }
        // If the starting object itself has gone there is nothing to name in a report, but the
        // setter below still gets its null.
        if (at == nullptr && reference.from) {
            Problem(*reference.from, "no object at \"" + reference.path + "\"");
        }
        reference.set(at);
    }
    _references.clear();
}

std::string ScreenLayout::PathFor(std::string_view sceneName) { return "screens/" + std::string(sceneName) + ".json"; }

std::vector<std::string> ScreenLayout::AllSceneNames() { return {std::begin(kScenes), std::end(kScenes)}; }

// A missing file and one that does not parse end alike, with one logged error and an empty list.
std::vector<engine::SceneObject*> ScreenLayout::BuildScene(std::string_view sceneName) {
    const std::string path = PathFor(sceneName);
    const std::optional<std::string> text = engine::TextResources::Read(path);
    std::optional<Json> layout = text ? engine::ParseJson(*text) : std::nullopt;
    if (!layout) {
        engine::Log::Error("Screen layout " + path + " could not be read");
        return {};
    }
    return Build(*layout);
}

std::vector<engine::SceneObject*> ScreenLayout::Build(const engine::Json& layout, std::vector<LayoutProblem>* problems) {
    LayoutBuild build;
    std::vector<engine::SceneObject*> roots;
    engine::World& world = engine::World::Require();
    // Every object is awakened once the whole layout, references included, stands.
    world.BeginBatch();
    if (const Json& objects = Field(layout, "objects"); objects.is_array()) {
        for (const Json& spec : objects) BuildObject(spec, nullptr, build, &roots);
    }
    build.ResolveReferences();
    world.EndBatch();
    // Both building and resolving references add problems, so logging waits until the two are
    // done.
    for (const LayoutProblem& problem : build.Problems()) {
        engine::Log::Error("Screen layout: " + problem.where + ": " + problem.what);
    }
    if (problems) *problems = build.Problems();
    return roots;
}

// Works on the JSON alone and creates no objects. Names are collected from the whole layout before
// a binding is checked, because a button may target an object that comes later in the file.
std::vector<LayoutProblem> ScreenLayout::Check(const engine::Json& layout) {
    std::vector<LayoutProblem> out;
    std::set<std::string> names;
    const Json& objects = Field(layout, "objects");
    if (!objects.is_array()) return {{"", "no \"objects\" list"}};
    for (const Json& spec : objects) CollectNames(spec, names);
    // Externals name objects that bindings may target although this layout does not build them;
    // entries that are not strings are ignored.
    if (const Json& externals = Field(layout, "externals"); externals.is_array()) {
        for (const Json& name : externals) {
            if (name.is_string()) names.insert(name.get<std::string>());
        }
    }
    for (const Json& spec : objects) CheckObject(spec, "", names, out);
    return out;
}

// Climbs the parents and puts each name in front, so Play under Menu gives "Menu/Play".
std::string ScreenLayout::PathOf(const engine::SceneObject& object) {
    std::string path = object.Name();
    for (const engine::SceneObject* at = object.Parent(); at != nullptr; at = at->Parent()) path = at->Name() + "/" + path;
    return path;
}

}  // namespace packages::screens
