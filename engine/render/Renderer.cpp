/*
 * Keeps a renderer's material, shared until GetMaterial first makes a private copy, and enters
 * enabled renderers in one static list through a slot that each of them holds. Enabled compacts
 * that list before handing it out.
 */
#include "engine/render/Renderer.h"

#include "engine/render/EnabledList.h"

namespace engine {
namespace {
EnabledList<Renderer>& List() {
    static EnabledList<Renderer> list;
    return list;
}
}  // namespace

// The slot and the ownership flag start at their defaults, so the copy is not listed until
// OnEnable, and its first GetMaterial call clones the material.
Renderer::Renderer(const Renderer& other) : Component(other), _material(other._material) {}

Renderer::~Renderer() = default;

const MaterialPtr& Renderer::SharedMaterial() const { return _material; }

void Renderer::SetSharedMaterial(MaterialPtr material) {
    _material = std::move(material);
    _ownsInstance = false;
}

void Renderer::SetMaterial(MaterialPtr material) {
    _material = std::move(material);
    _ownsInstance = _material != nullptr;
}

Material& Renderer::GetMaterial() {
    if (!_material) {
        _material = std::make_shared<Material>("Default-Material", ShaderKind::Lit);
    } else if (!_ownsInstance) {
        auto instance = std::make_shared<Material>(*_material);
        instance->SetName(_material->Name() + " (Instance)");
        _material = std::move(instance);
    }
    _ownsInstance = true;
    return *_material;
}

void Renderer::OnEnable() { List().Add(*this, _slot); }
void Renderer::OnDisable() { List().Remove(_slot); }

const std::vector<Ref<Renderer>>& Renderer::Enabled() {
    List().Compact([](Renderer& r) -> ListSlot& { return r._slot; });
    return List().Items();
}

}  // namespace engine
