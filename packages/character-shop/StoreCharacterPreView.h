#pragma once
// The turning hero in the character shop ("CharacterView"): a copy of the hero's skin root on a preview
// stage, remade whenever a card is chosen, so it shows what the hero wears at that moment; dragging
// sideways on it turns it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class AnimatorController;
}

namespace packages::character_shop {

class StoreCharacterPreView final : public engine::Behaviour {
public:
    static constexpr const char* CharacterBounceTrigger = "CharacterBounceTrigger";

    engine::Ref<engine::SceneObject> pointSpawn;
    engine::Quat characterRotation = engine::Quat::Identity();
    engine::Vec3 characterScale{1, 1, 1};
    std::string characterModelTag = "PlayerSkin";
    int characterLayer = 5;
    std::shared_ptr<const engine::AnimatorController> characterBounceMotion;

    const std::string& CharacterModelTag() const { return characterModelTag; }
    engine::SceneObject* CurrentCharacterModel() const { return _currentCharacterModel.Get(); }

    void Start() override;
    void InstantiateCharacterOnScene();
    void RemoveCharacterFromScene();

    // The bounce a card's choice gives the copy.
    static std::shared_ptr<const engine::AnimatorController> BounceMotion();

private:
    engine::Ref<engine::SceneObject> _currentCharacterModel;
};

class CharacterShopRotate final : public engine::Behaviour, public engine::ui::IDragHandler, public engine::ui::IBeginDragHandler {
public:
    float speedRotate = 6;

    void Start() override;
    void OnBeginDrag(engine::ui::PointerEventData& event) override;
    void OnDrag(engine::ui::PointerEventData& event) override;

private:
    engine::Ref<StoreCharacterPreView> _storeCharacterPreView;
};

}  // namespace packages::character_shop
