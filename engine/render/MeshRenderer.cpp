/*
 * Both constructors end up storing a shared mesh, and a material is set only when one was passed
 * in.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

MeshRenderer::MeshRenderer(PrimitiveType primitive, MaterialPtr material) : MeshRenderer(Mesh::Primitive(primitive), std::move(material)) {}

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, MaterialPtr material) : _mesh(std::move(mesh)) {
    if (material) SetSharedMaterial(std::move(material));
}

}  // namespace engine
