/*
 * Runs a card from lookup to equipping. OnStart resolves the scene's objects and the catalogue
 * product, then DetermineStatus picks the look and places the preview; a tap or a finished unlock
 * goes through OnClick, which selects the product and refreshes the views. The cached
 * _productAvailable flag gates taps and changes only in DetermineStatus, so ownership changes need
 * that call before OnClick. During an unlock, _unlocking marks work that OnDisable must complete
 * if the card is hidden early.
 */
#include "packages/character-shop/ProductModelComponent.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/animation/AnimationClip.h"
#include "engine/render/animation/AnimationEvents.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/animation/AnimatorController.h"
#include "engine/ui/Image.h"
#include "packages/character-shop/ExclusiveProductModel.h"
#include "packages/character-shop/PreviewStage.h"
#include "packages/character-shop/ShopSoundsComponent.h"
#include "packages/character-shop/StoreCharacterPreView.h"
#include "packages/character-shop/SwitchShelfType.h"
#include "packages/character-shop/UnlockRandomProduct.h"
#include "packages/screens/shop/ProductsContainer.h"

namespace packages::character_shop {

CardPlacement PlaceOnCard(const std::string& typeId, engine::Vec3 p, engine::Vec3 scale) {
    const float c = typeId == "skin" ? 250.0f : 200.0f;
    const float s = scale.x;
    return {{p.x * s * c, p.y * s * c, p.z * s * c - 40}, scale * c};
}

namespace {

// With no loop, no play on awake and a zero rate, the system stays idle until Play, then emits its
// count in one go at time 0.
engine::ParticleSystem& Burst(engine::SceneObject& parent, const char* name, engine::Color colour, int count) {
    engine::SceneObject& object = parent.CreateChild(name);
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.loop = false;
    particles.playOnAwake = false;
    particles.duration = 0.5f;
    particles.startLifetime = 0.7f;
    particles.startSpeed = 4;
    particles.startSize = 0.35f;
    particles.startColor = colour;
    particles.rateOverTime = 0;
    particles.shapeAngle = 80;
    particles.bursts.push_back({0, count});
    particles.material = engine::MakeMaterial(name, engine::ShaderKind::Unlit, colour);
    return particles;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> ProductModelComponent::CardAnimator() {
    // Built on the first call and shared by the cards from then on, so it is handed out as const.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddTrigger("OpenShopTrigger");
        c->AddTrigger(UnlockedProductTrigger);
        auto open = std::make_shared<engine::AnimationClip>("Open");
        // Grows from nothing to 1.1 at 0.18 s and settles at 1 by 0.26 s. The first key matches
        // the scale that OnDisable leaves behind.
        open->Scale("", {{0, {0, 0, 1}}, {0.18f, {1.1f, 1.1f, 1}}, {0.26f, {1, 1, 1}}});
        auto unlock = std::make_shared<engine::AnimationClip>("Unlock");
        unlock->Scale("", {{0, {1, 1, 1}}, {0.3f, {1.15f, 1.15f, 1}}, {0.9f, {1.15f, 1.15f, 1}}, {1.1f, {1, 1, 1}}});
        // The order of these times matters: touches are blocked at 0.15 s and released by the last
        // event at 1.1 s, just when the card is back at its normal size.
        unlock->Event(0.15f, "ShowFinalParticlesEvent");
        unlock->Event(0.7f, "ShowParticlesEvent");
        unlock->Event(1.1f, "SendUpdateEvent");
        c->AddState("Idle", nullptr);
        c->AddState("Open", open);
        c->AddState("Unlock", unlock);
        c->AddTransition(engine::AnimatorTransition::When("", "Open", {engine::AnimatorCondition::If("OpenShopTrigger")}));
        c->AddTransition(engine::AnimatorTransition::When("", "Unlock", {engine::AnimatorCondition::If(UnlockedProductTrigger)}));
        c->AddTransition(engine::AnimatorTransition::AfterExitTime("Open", "Idle"));
        c->AddTransition(engine::AnimatorTransition::AfterExitTime("Unlock", "Idle"));
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

void ProductModelComponent::RegisterAnimationEvents() {
    // The names must equal the event names in the Unlock clip of CardAnimator, since text is the
    // only link between the two.
    engine::AnimationEvents::Register<ProductModelComponent>("ShowFinalParticlesEvent", &ProductModelComponent::ShowFinalParticlesEvent);
    engine::AnimationEvents::Register<ProductModelComponent>("ShowParticlesEvent", &ProductModelComponent::ShowParticlesEvent);
    engine::AnimationEvents::Register<ProductModelComponent>("SendUpdateEvent", &ProductModelComponent::SendUpdateEvent);
}

// The order counts: the spawn point is found before the particles that hang from it, and the
// product and its ids are set before DetermineStatus uses them. References already filled in for
// the spawn point and beginParticles are kept.
void ProductModelComponent::OnStart() {
    _productsContainer = screens::ProductsContainer::Find();
    _blockingStorePanel = engine::Find(BlockingStorePanelName, true);
    if (engine::SceneObject* view = engine::Find("CharacterView", true)) storeCharacterPreView = view->GetComponent<StoreCharacterPreView>();
    _shopSounds = ShopSoundsComponent::Find();
    if (!pointSpawn) {
        engine::SceneObject* preview = Object().FindChild("Preview");
        if (auto* stage = preview ? preview->GetComponent<PreviewStage>() : nullptr) pointSpawn = stage->SpawnPoint();
    }
    if (!beginParticles && pointSpawn) MakeParticles();
    screens::ProductsContainer* shop = _productsContainer.Get();
    _product = shop ? shop->ProductById(productId) : nullptr;
    // An unknown id leaves the card inert: _productAvailable stays false, so OnClick returns at
    // once, and DetermineStatus and SelectedProduct stop at the null product.
    if (!_product) {
        engine::Log::Error(engine::Cat("ProductModelComponent: no product ", productId, " in the catalogue"));
        return;
    }
    _productId = _product->Id();
    _productGroupId = _product->GroupId();
    _productTypeId = _product->TypeId();
    DetermineStatus();
    // Started last, when this card's ids and status are already set.
    if (exclusiveProduct) {
        if (auto* exclusive = GetComponent<ExclusiveProductModel>()) exclusive->OnStart();
    }
}

void ProductModelComponent::MakeParticles() {
    engine::SceneObject& at = pointSpawn->CreateChild("CardParticles");
    at.SetLocalPosition({0, -2, -40});
    beginParticles = Burst(at, "BeginParticles", {1, 0.9f, 0.4f, 1}, 24);
    finalParticles = Burst(at, "FinalParticles", {0.6f, 0.9f, 1, 1}, 40);
    // Must follow both Burst calls, because the layer is given only to children that exist by now;
    // the preview camera would not draw the others.
    PreviewStage::SetPreviewLayer(at);
}

// Can be called again at any time to match the card to the container. It sets the owned or locked
// look first, and SelectedProduct then paints over it if the product is active. That path also
// invokes SelectedEvent, so listeners must bear repeated calls for the same product.
void ProductModelComponent::DetermineStatus() {
    screens::ProductsContainer* shop = _productsContainer.Get();
    if (!shop || !_product) return;
    _productAvailable = shop->IsProductAvailable(_productGroupId, _productId);
    if (_productAvailable) {
        PlacePreview(*_product);
        UpdateButtonSkin(productActiveSprite);
    } else {
        UpdateButtonSkin(lockedLook);
    }
    if (engine::SceneObject* preview = currentObjectPreview.Get()) preview->SetActive(_productAvailable);
    if (engine::SceneObject* lockedIcon = Object().FindChild("LockedIcon")) lockedIcon->SetActive(!_productAvailable);
    if (shop->IsProductActive(_productTypeId, _productId)) SelectedProduct();
}

void ProductModelComponent::PlacePreview(const screens::Product& product) {
    engine::SceneObject* spawn = pointSpawn.Get();
    if (!spawn) return;
    // The model is instantiated once and kept; later calls only place it again. A card without a
    // spawn point or a model simply has no preview.
    if (!currentObjectPreview) {
        const engine::Template* model = product.Object3D();
        if (!model) return;
        engine::SceneObject& copy = engine::Instantiate(*model, spawn);
        copy.AddComponent<engine::Animator>(StoreCharacterPreView::BounceMotion());
        PreviewStage::SetPreviewLayer(copy);
        currentObjectPreview = copy;
    }
    engine::SceneObject& copy = *currentObjectPreview;
    const CardPlacement placed = PlaceOnCard(product.TypeId(), product.Object3DPosition(), product.Object3DScale());
    // Going back to the spawn point first makes the offset count from there. Without this reset
    // each refresh would add the offset again: an x of 50 would become 100 on the second call.
    copy.SetPosition(spawn->Position());
    copy.SetLocalPosition(copy.LocalPosition() + placed.offset);
    copy.SetLocalScale(placed.scale);
}

void ProductModelComponent::UpdateButtonSkin(const CardLook& look) {
    if (auto* image = GetComponent<engine::ui::Image>()) image->color = look.color;
}

void ProductModelComponent::SelectedProduct() {
    screens::ProductsContainer* shop = _productsContainer.Get();
    if (!shop || !_product) return;
    // The container is told before the event goes out, so listeners already find this product
    // active.
    shop->SetActiveProduct(_productTypeId, _productId);
    _product->SelectedEvent.Invoke();
    UpdateButtonSkin(productSelectedSprite);
}

void ProductModelComponent::UpdateCharacterView() {
    if (StoreCharacterPreView* preview = storeCharacterPreView.Get()) preview->InstantiateCharacterOnScene();
}

void ProductModelComponent::OnClick() {
    if (!_productAvailable) return;
    // Selecting comes before the character view is rebuilt, because that view copies the hero as
    // it stands and so has to follow whatever SelectedEvent changes on it.
    SelectedProduct();
    UpdateCharacterView();
    DetermineStatus();
    if (auto* shelves = engine::FindObjectOfType<SwitchShelfType>()) shelves->UpdateAllProducts();
    if (engine::SceneObject* preview = currentObjectPreview.Get()) {
        if (auto* animator = preview->GetComponent<engine::Animator>()) animator->SetTrigger(CharacterBounceTrigger);
    }
    if (ShopSoundsComponent* sounds = _shopSounds.Get()) {
        if (exclusiveProduct) sounds->SwitchExclusiveItemSound();
        else sounds->SwitchDefaultItemSound();
    }
}

void ProductModelComponent::SetAvailableProduct() {
    screens::ProductsContainer* shop = _productsContainer.Get();
    if (!shop) return;
    // Ownership is recorded before DetermineStatus reads it; otherwise the cached flag would stay
    // false and OnClick would do nothing.
    shop->SetBoughtProduct(_productGroupId, _productId, true);
    shop->SetActiveProduct(_productTypeId, _productId);
    DetermineStatus();
    OnClick();
}

void ProductModelComponent::SetBlocking(bool blocking) {
    engine::SceneObject* panel = _blockingStorePanel.Get();
    auto* image = panel ? panel->GetComponent<engine::ui::Image>() : nullptr;
    // As a raycast target the panel's image catches the touches itself; switched off, it lets them
    // pass to what lies beneath. Without a panel or image nothing is blocked.
    if (image) image->raycastTarget = blocking;
}

void ProductModelComponent::BeginUnlock() {
    // Set before the animation starts, so that OnDisable can finish the unlock if it is cut short.
    _unlocking = true;
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->SetTrigger(UnlockedProductTrigger);
        return;
    }
    // Without an animator no clip can raise the events, so all three run at once in the clip's
    // order and end in the same state.
    ShowFinalParticlesEvent();
    ShowParticlesEvent();
    SendUpdateEvent();
}

// The clip's first event: it plays beginParticles and blocks touches until SendUpdateEvent or
// OnDisable releases them.
void ProductModelComponent::ShowFinalParticlesEvent() {
    if (engine::ParticleSystem* particles = beginParticles.Get()) particles->Play();
    SetBlocking(true);
}

// The clip's second event, at 0.7 s, plays finalParticles.
void ProductModelComponent::ShowParticlesEvent() {
    if (engine::ParticleSystem* particles = finalParticles.Get()) particles->Play();
}

void ProductModelComponent::SendUpdateEvent() {
    // Cleared first, so that if the card is disabled during the calls below, OnDisable does not
    // take the unlock for an interrupted one.
    _unlocking = false;
    if (auto* shelves = engine::FindObjectOfType<SwitchShelfType>()) shelves->UpdateAllProducts();
    if (auto* unlock = UnlockRandomProduct::Find()) unlock->ResultUnlockedProducts();
    SetBlocking(false);
    // Comes last, after the shelves' update, and equips only if _productAvailable is true by then.
    OnClick();
}

void ProductModelComponent::OnDisable() {
    // Left before its animation ended (the shop closed, the shelf changed): let touches through again
    // and equip the product all the same.
    if (_unlocking) {
        _unlocking = false;
        SetBlocking(false);
        // The cached flag may date from before the purchase, so the container is asked as well.
        if (_productAvailable || (_productsContainer && _productsContainer->IsProductAvailable(_productGroupId, _productId))) SelectedProduct();
    }
    // The opening animation starts from nothing.
    if (auto* animator = GetComponent<engine::Animator>()) {
        // Idle has no clip, so it drives no scale. The zero scale is written while the animator is
        // off, and the card stays invisible until the opening animation grows it.
        animator->Play("Idle");
        animator->SetEnabled(false);
        Object().SetLocalScale({0, 0, 1});
        animator->SetEnabled(true);
    }
}

}  // namespace packages::character_shop
