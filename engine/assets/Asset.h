#pragma once
// What an asset reference loads: a scene-object template built into a detached prototype, or text.
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
};

// A prototype object that lives in no scene; it is read, never played.
class ObjectAsset final : public Asset {
public:
    explicit ObjectAsset(const Template& source);
    const SceneObject& Object() const { return *_object; }

private:
    std::unique_ptr<SceneObject> _object;
};

class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string text) : _text(std::move(text)) {}
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

using AssetPtr = std::shared_ptr<const Asset>;

}  // namespace engine
