#pragma once
// The base of everything drawn in the 3D view: materials (shared or per-renderer instances) and visibility.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
public:
    Renderer() = default;
    // A copied renderer shares the materials of its original, instances included, until it makes its own.
    Renderer(const Renderer& other);
    ~Renderer() override;

    // The material as shared with other renderers; changing it changes all of them.
    const MaterialPtr& SharedMaterial() const;
    void SetSharedMaterial(MaterialPtr material);
    // This renderer's own instance, made from the shared material on first use ("<name> (Instance)").
    Material& GetMaterial();
    // Gives the renderer this material as its own (also as its shared material).
    void SetMaterial(MaterialPtr material);
    bool HasInstance() const { return _ownsInstance; }


    void OnEnable() override;
    void OnDisable() override;

    // Every renderer that is enabled on an active object, in enabling order; holes read as null.
    static const std::vector<Ref<Renderer>>& Enabled();

private:
    MaterialPtr _material;
    bool _ownsInstance = false;
    ListSlot _slot;
};

}  // namespace engine
