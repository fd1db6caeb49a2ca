#include "game/finish/ThrowingFinishTriggerBox.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/hero/Stick.h"

namespace game::finish {

void ThrowingFinishTriggerBox::OnTriggerEnter(engine::Collider& other) {
    auto* box = GetComponent<engine::BoxCollider>();
    if (box == nullptr || !box->Enabled()) return;
    // The blade's own parts are children of the object that carries it.
    const engine::SceneObject* object = &other.Object();
    if (object->GetComponent<level::Stick>() == nullptr && (object->Parent() == nullptr || object->Parent()->GetComponent<level::Stick>() == nullptr)) return;
    box->SetEnabled(false);
    _triggerEvent.Invoke();
}

}  // namespace game::finish
