/*
 * Shows a copy of the tagged hero on the preview stage and lets drags turn it. Every refresh
 * throws the old copy away and clones the hero again, so changes to the hero appear only after
 * InstantiateCharacterOnScene is called. Dragging turns the copy's parent, not the copy.
 */
#include "packages/character-shop/StoreCharacterPreView.h"

#include "engine/core/World.h"
#include "engine/render/animation/AnimationClip.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/animation/AnimatorController.h"
#include "packages/character-shop/CustomGameState.h"
#include "packages/character-shop/PreviewStage.h"

namespace packages::character_shop {

std::shared_ptr<const engine::AnimatorController> StoreCharacterPreView::BounceMotion() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddTrigger(CharacterBounceTrigger);
        auto bounce = std::make_shared<engine::AnimationClip>("Bounce");
        // Half a unit up by 0.12 s and down again by 0.3 s. The keys start and end at zero, the
        // local position that the character's copy is given.
        bounce->Position("", {{0, {0, 0, 0}}, {0.12f, {0, 0.5f, 0}}, {0.3f, {0, 0, 0}}});
        c->AddState("Idle", nullptr);
        c->AddState("Bounce", bounce);
        c->AddTransition(engine::AnimatorTransition::When("", "Bounce", {engine::AnimatorCondition::If(CharacterBounceTrigger)}));
        c->AddTransition(engine::AnimatorTransition::AfterExitTime("Bounce", "Idle"));
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

void StoreCharacterPreView::Start() {
    if (!pointSpawn) {
        // SpawnPoint builds the stage if needed, so it does not matter which component's Start
        // runs first.
        if (auto* stage = GetComponent<PreviewStage>()) pointSpawn = stage->SpawnPoint();
    }
    if (!characterBounceMotion) characterBounceMotion = BounceMotion();
    InstantiateCharacterOnScene();
}

void StoreCharacterPreView::RemoveCharacterFromScene() {
    if (engine::SceneObject* copy = _currentCharacterModel.Get()) engine::Destroy(*copy);
    _currentCharacterModel = nullptr;
}

void StoreCharacterPreView::InstantiateCharacterOnScene() {
    // The old copy goes even when no hero or spawn point is found; the stage is then left empty.
    RemoveCharacterFromScene();
    engine::SceneObject* hero = engine::FindWithTag(characterModelTag);
    engine::SceneObject* spawn = pointSpawn.Get();
    if (!hero || !spawn) return;
    engine::SceneObject& copy = engine::Instantiate(*hero, spawn);
    // The copy is not the hero: a later copy must be made from the hero, never from this one.
    copy.SetTag("Untagged");
    copy.SetLocalPosition({0, 0, 0});
    copy.SetLocalScale(characterScale);
    // Set in world terms, unlike the position and scale, so a new copy faces the same way however
    // far drags have turned its parent.
    copy.SetRotation(characterRotation);
    copy.SetLayer(characterLayer);
    // Start fills in the motion before its first call here; a call made earlier would pass on
    // whatever the field holds.
    copy.AddComponent<engine::Animator>(characterBounceMotion);
    if (auto* state = copy.GetComponent<CustomGameState>()) state->ChangeChildLayout();
    _currentCharacterModel = copy;
}

void CharacterShopRotate::Start() { _storeCharacterPreView = GetComponent<StoreCharacterPreView>(); }

// The event that begins a drag already turns the figure by one step.
void CharacterShopRotate::OnBeginDrag(engine::ui::PointerEventData& event) { OnDrag(event); }

void CharacterShopRotate::OnDrag(engine::ui::PointerEventData& event) {
    StoreCharacterPreView* preview = _storeCharacterPreView.Get();
    engine::SceneObject* copy = preview ? preview->CurrentCharacterModel() : nullptr;
    engine::SceneObject* parent = copy ? copy->Parent() : nullptr;
    // A purely vertical movement has no direction to turn in and is ignored, as is a drag while no
    // copy stands on the stage.
    if (!parent || event.delta.x == 0) return;
    // A fixed step per event, whatever the drag's length: right turns about the downward axis.
    const engine::Vec3 axis = event.delta.x > 0 ? engine::Vec3{0, -1, 0} : engine::Vec3{0, 1, 0};
    // The step is multiplied on the left, so it turns about the axis of the frame above the
    // parent, and successive steps add up.
    parent->SetLocalRotation(engine::Quat::AngleAxis(speedRotate, axis) * parent->LocalRotation());
}

}  // namespace packages::character_shop
