#pragma once
// Builds the UI of a scene from its layout file (assets/screens/<scene>.json; the format is in
// README.md) and checks layouts against what the code registered. Bad data is reported, never fatal:
// a value that cannot be used keeps its default and the build goes on.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/storage/Json.h"

namespace engine {
class SceneObject;
}

namespace packages::screens {

struct LayoutProblem {
    std::string where;  // the object path in the layout
    std::string what;
};

// The state of one build, handed to the component builders.
class LayoutBuild {
public:
    void Problem(const engine::SceneObject& at, std::string what);
    // Resolves a path relative to `from` ("Child/Grandchild", ".." for the parent, "." for itself)
    // once the whole layout is built; `set` gets null when the path leads nowhere (also reported).
    void Reference(engine::SceneObject& from, std::string path, std::function<void(engine::SceneObject*)> set);
    // A list of bindings [{"target", "method", "argument"}] as one action; the target object is
    // looked up by name when the action runs.
    std::function<void()> Action(const engine::SceneObject& at, const engine::Json& bindings);

    const std::vector<LayoutProblem>& Problems() const { return _problems; }
    void ResolveReferences();

private:
    struct PendingReference {
        engine::Ref<engine::SceneObject> from;
        std::string path;
        std::function<void(engine::SceneObject*)> set;
    };
    std::vector<PendingReference> _references;
    std::vector<LayoutProblem> _problems;
};

class ScreenLayout {
public:
    // The layout's file under the assets folder, for a scene name.
    static std::string PathFor(std::string_view sceneName);
    static std::vector<std::string> AllSceneNames();

    // Builds the layout of a scene into the scene being built; problems are logged.
    static std::vector<engine::SceneObject*> BuildScene(std::string_view sceneName);
    // Builds a parsed layout; problems are logged and, when asked, returned.
    static std::vector<engine::SceneObject*> Build(const engine::Json& layout, std::vector<LayoutProblem>* problems = nullptr);

    // What a layout names that the code does not know: component types, methods, tags, sprites,
    // animators, binding targets that no object of the layout (or its "externals") is called.
    static std::vector<LayoutProblem> Check(const engine::Json& layout);

    // The object path from the top of its tree, for messages.
    static std::string PathOf(const engine::SceneObject& object);
};

}  // namespace packages::screens
