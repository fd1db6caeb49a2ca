#include "game/obstacles/BoomAfterKill.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace game::obstacles {

void BoomAfterKill::AfterKillAction() {
    if (auto* particles = GetComponentInChildren<engine::ParticleSystem>(true)) particles->Play();
    // The figure's skin is the first mesh among the children; the skeleton's bodies go with their parent.
    if (auto* skin = GetComponentInChildren<engine::MeshRenderer>()) skin->SetEnabled(false);
    if (engine::SceneObject* skeleton = Object().FindDescendant(SkeletonName)) skeleton->SetActive(false);
    engine::Destroy(Object(), RemoveDelay);
}

}  // namespace game::obstacles
