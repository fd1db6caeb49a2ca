#pragma once
// A template is a builder that fills a fresh root object; instantiating one names the root "<name>(Clone)".
#include <functional>
#include <string>

namespace engine {

class SceneObject;

struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
