/*
 * Teaches the layout system the shop's component types, so that a screen description can name
 * them. Each builder adds its component to the object and reads the optional fields, mostly
 * falling back to the component's own defaults. Links to other objects are given as paths and go
 * through Refer, which sets them later, when the whole layout exists. The shelves are also made at
 * that later point, from the callback that receives the cell template. RegisterShopLayoutTypes has
 * to run before a layout that uses these names is built.
 */
#include "packages/screens/shop/ShopLayoutTypes.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/animation/AnimationClip.h"
#include "engine/render/animation/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "packages/screens/layout/LayoutRegistry.h"
#include "packages/screens/layout/ScreenLayout.h"
#include "packages/screens/shop/GetDiamondsButton.h"
#include "packages/screens/shop/PrizeDiamondsController.h"
#include "packages/screens/shop/ProductCatalogue.h"
#include "packages/screens/shop/ProductInit.h"
#include "packages/screens/shop/ProductsContainer.h"
#include "packages/screens/shop/ShelfCellPreview.h"
#include "packages/screens/shop/ShelfClass.h"
#include "packages/screens/shop/ShelfMark.h"
#include "packages/screens/shop/ShopFactory.h"
#include "packages/screens/shop/ShopScreenContent.h"
#include "packages/screens/shop/ShopScrolling.h"

namespace packages::screens {
namespace {
using engine::Json;
using engine::SceneObject;
using layout::Field;

// The object at `path` (relative to `object`), or its component T, once the layout is built.
template <typename T>
void Refer(SceneObject& object, const Json& fields, const char* key, LayoutBuild& build, std::function<void(T*)> set) {
    // A field that is absent or empty leaves the link unset, without an error.
    const std::string path = layout::Text(fields, key);
    if (path.empty()) return;
    build.Reference(object, path, [set = std::move(set)](SceneObject* target) {
        // A path that leads nowhere skips the setter, so the old value stays. An object without
        // the wanted component does call it, with null, so setters must accept null.
        if (target == nullptr) return;
        if constexpr (std::is_same_v<T, SceneObject>) {
            set(target);
        } else {
            set(target->GetComponent<T>());
        }
    });
}

// Returns a copy of the catalogue table that the layout names. A missing name and an unknown table
// both give an empty list, so the caller can't tell them apart.
std::vector<int> Table(const Json& fields) {
    const std::string name = layout::Text(fields, "table");
    if (name.empty()) return {};
    const std::vector<int>* table = GameCatalogue().Table(name);
    return table ? *table : std::vector<int>{};
}

// A cell lights up for a moment at each roulette step.
std::shared_ptr<const engine::AnimatorController> ShelfCellAnimator() {
    // Builds two states: a still one at normal size and a short pop to 1.12 times the size. The
    // pop ends at 0.09 seconds, just inside the roulette's step of 0.1 seconds, so one cell has
    // settled before the next lights up.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddTrigger(ProductInit::HighlightTrigger);
    engine::AnimationClip idle("Idle", true);
    idle.Scale("", {{0, {1, 1, 1}}, {1, {1, 1, 1}}});
    engine::AnimationClip highlight("Highlight");
    highlight.Scale("", {{0, {1, 1, 1}}, {0.04f, {1.12f, 1.12f, 1}}, {0.09f, {1, 1, 1}}});
    controller->AddState("Idle", std::make_shared<const engine::AnimationClip>(std::move(idle)));
    controller->AddState("Highlight", std::make_shared<const engine::AnimationClip>(std::move(highlight)));
    // Brings the cell back to rest by itself once the pop has played; no second trigger is needed.
    controller->AddTransition(engine::AnimatorTransition::AfterExitTime("Highlight", "Idle"));
    auto again = engine::AnimatorTransition::When("", "Highlight", {engine::AnimatorCondition::If(ProductInit::HighlightTrigger)});
    // The roulette can pick the same cell twice running, so the pop must be able to restart from
    // itself.
    again.canTransitionToSelf = true;
    controller->AddTransition(std::move(again));
    return controller;
}

// Registers the parts of the scrolling row: the view and its mask, the shelf paging with its drag
// area, and the page marks.
void RegisterScrollView(LayoutRegistry& registry) {
    registry.AddComponent("ScrollRect", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& scroll = object.AddComponent<engine::ui::ScrollRect>();
        // Without fields the view scrolls sideways only and has no inertia.
        scroll.horizontal = layout::Flag(f, "horizontal", true);
        scroll.vertical = layout::Flag(f, "vertical", false);
        scroll.inertia = layout::Flag(f, "inertia", false);
        // The callback runs after this builder has returned, so it holds a Ref and checks it, in
        // case the component has gone by then. The other builders with links do the same.
        const engine::Ref<engine::ui::ScrollRect> ref(&scroll);
        Refer<engine::ui::RectTransform>(object, f, "content", build, [ref](engine::ui::RectTransform* content) {
            if (ref) ref->content = content;
        });
    });
    registry.AddComponent("Mask", [](SceneObject& object, const Json& f, LayoutBuild&) {
        object.AddComponent<engine::ui::Mask>().showMaskGraphic = layout::Flag(f, "showMaskGraphic", false);
    });
    // The page marks sit in a centred row.
    registry.AddComponent("HorizontalLayoutGroup", [](SceneObject& object, const Json& f, LayoutBuild&) {
        // ShelfMark::Set gives its copies no position, so marks under such a row rely on it for
        // their places. The alignment is fixed here; a layout can change just the spacing.
        auto& row = object.AddComponent<engine::ui::HorizontalLayoutGroup>();
        row.spacing = layout::Number(f, "spacing", 0);
        row.childAlignment = engine::ui::TextAnchor::MiddleCenter;
    });
    registry.AddComponent("ShopScrolling", [](SceneObject& object, const Json& f, LayoutBuild&) {
        auto& scrolling = object.AddComponent<ShopScrolling>();
        scrolling.MinsignificantDeltaX = layout::Number(f, "minDeltaX", scrolling.MinsignificantDeltaX);
        scrolling._snapSpeed = layout::Number(f, "snapSpeed", scrolling._snapSpeed);
    });
    registry.AddComponent("ShopScrollArea", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& area = object.AddComponent<ShopScrollArea>();
        const engine::Ref<ShopScrollArea> ref(&area);
        Refer<ShopScrolling>(object, f, "scrolling", build, [ref](ShopScrolling* scrolling) {
            if (ref) ref->scrolling = scrolling;
        });
    });
    registry.AddComponent("ShelfMark", [](SceneObject& object, const Json& f, LayoutBuild&) {
        auto& marks = object.AddComponent<ShelfMark>();
        // These values are used when ShelfMark resets and grows its marks, so a layout can restyle
        // the marks without code.
        marks._baseScale = layout::Vector(Field(f, "baseScale"), marks._baseScale);
        marks._activeScale = layout::Vector(Field(f, "activeScale"), marks._activeScale);
        marks._baseColor = layout::Colour(Field(f, "baseColor"), marks._baseColor);
        marks._activeColor = layout::Colour(Field(f, "activeColor"), marks._activeColor);
    });
}

// Registers the shelf, its cells with their previews, and the factory that multiplies them.
void RegisterShelves(LayoutRegistry& registry) {
    registry.AddComponent("ShelfClass", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& shelf = object.AddComponent<ShelfClass>();
        // Matters for a shelf used as it is; on the copies ShopFactory makes, the flag is set
        // again from the shelf's number.
        shelf._firstShelf = layout::Flag(f, "firstShelf", false);
        const engine::Ref<ShelfClass> ref(&shelf);
        // There is no field for the price text, because ShelfClass::Start looks for it under this
        // button. A layout without the link makes Start throw.
        Refer<engine::ui::Button>(object, f, "unlockButton", build, [ref](engine::ui::Button* b) {
            if (ref) ref->_getRandomButton = b;
        });
        Refer<engine::ui::Button>(object, f, "closeButton", build, [ref](engine::ui::Button* b) {
            if (ref) ref->_closeButton = b;
        });
        Refer<engine::ui::Text>(object, f, "titleText", build, [ref](engine::ui::Text* t) {
            if (ref) ref->_groupTitleText = t;
        });
    });
    registry.AddComponent("ProductInit", [](SceneObject& object, const Json&, LayoutBuild&) {
        object.AddComponent<ProductInit>();
        // The outline marks the selected cell; none is selected before the catalogue says so.
        if (auto* outline = object.GetComponent<engine::ui::Outline>()) outline->SetEnabled(false);
    });
    registry.AddComponent("ShelfCellPreview", [](SceneObject& object, const Json& f, LayoutBuild&) {
        // The picture shows once a model is on the stage; until then it would draw a white square.
        auto* picture = object.GetComponent<engine::ui::RawImage>();
        // An image that the layout has already put on the object is reused; SetModel later looks
        // for it on this same object.
        if (picture == nullptr) picture = &object.AddComponent<engine::ui::RawImage>();
        picture->SetEnabled(false);
        auto& preview = object.AddComponent<ShelfCellPreview>();
        preview.stageScale = layout::Number(f, "stageScale", preview.stageScale);
        preview.fieldOfView = layout::Number(f, "fieldOfView", preview.fieldOfView);
        // The layout gives a positive distance, while the camera stands on the negative z side: 6
        // becomes z = -6, and a missing field keeps the default -4. The x and y offsets are not
        // changed.
        preview.cameraOffset.z = -layout::Number(f, "cameraDistance", -preview.cameraOffset.z);
        preview.turnSpeed = layout::Number(f, "turnSpeed", preview.turnSpeed);
        // Read when SetModel first creates the texture, so a later change has no effect on an
        // existing picture.
        preview.textureSize = layout::Integer(f, "textureSize", preview.textureSize);
    });
    // Builds the shelves once the templates' own references are resolved (they are registered first).
    registry.AddComponent("ShopFactory", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& factory = object.AddComponent<ShopFactory>();
        factory.columns = layout::Integer(f, "columns", factory.columns);
        factory.cellStep = layout::Vector(Field(f, "cellStep"), factory.cellStep);
        factory.firstCell = layout::Vector(Field(f, "firstCell"), factory.firstCell);
        std::vector<std::string> groups;
        // Entries that are not strings are skipped. Without a list there are no groups, and so no
        // shelves. The order of the names is the order of the shelves.
        if (const Json& list = Field(f, "groups"); list.is_array()) {
            for (const Json& group : list) {
                if (group.is_string()) groups.push_back(group.get<std::string>());
            }
        }
        const engine::Ref<ShopFactory> ref(&factory);
        // Has to be asked for before the cell, whose callback starts the build: BuildShop makes
        // nothing while the shelf template is unset.
        Refer<SceneObject>(object, f, "shelf", build, [ref](SceneObject* shelf) {
            if (ref) ref->_shelfObject = shelf;
        });
        Refer<SceneObject>(object, f, "cell", build, [ref, groups](SceneObject* cell) {
            // A shop content that is not shown builds nothing.
            if (!ref || !ref->Object().ActiveSelf()) return;
            ref->_productObject = cell;
            const ProductsContainer* container = ProductsContainer::Find();
            std::vector<std::shared_ptr<Product>> products;
            // The scene's container comes first, since the shelves ask it about ownership and
            // prices. The bare catalogue fills the cells where a scene has no container.
            if (container != nullptr) {
                products = container->Products();
            } else {
                for (const CatalogueEntry& entry : GameCatalogue().products) products.push_back(entry.product);
            }
            ref->BuildShop(groups, products);
        });
    });
}

// Registers the diamond prize controls and the switch between shop contents.
void RegisterButtons(LayoutRegistry& registry) {
    registry.AddComponent("PrizeDiamondsController", [](SceneObject& object, const Json& f, LayoutBuild&) {
        // The prize costs come from the table named in the layout and are empty when it can't be
        // found.
        object.AddComponent<PrizeDiamondsController>().costs = Table(f);
    });
    registry.AddComponent("GetDiamondsButton", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& button = object.AddComponent<GetDiamondsButton>();
        button.textNumberActive = layout::Colour(Field(f, "activeColor"), button.textNumberActive);
        button.textNumberNotActive = layout::Colour(Field(f, "inactiveColor"), button.textNumberNotActive);
        const engine::Ref<GetDiamondsButton> ref(&button);
        // Links the whole object rather than a component on it, so Refer passes the target on
        // unchanged.
        Refer<SceneObject>(object, f, "diamondsTable", build, [ref](SceneObject* table) {
            if (ref) ref->_diamondsToGetController = table;
        });
    });
    // Keeps the object only when it is the shop screen's chosen content.
    registry.AddComponent("ShopScreenContent", [](SceneObject& object, const Json& f, LayoutBuild&) {
        // A layout that names no content counts as the character one. The object is switched off,
        // not removed, so paths to it can still be resolved.
        object.SetActive(ShopScreenContent::IsChosen(layout::Text(f, "content", ShopScreenContent::Character)));
    });
}
}  // namespace

void RegisterShopLayoutTypes() {
    // Lets several callers ask for the registration: the first call does the work and later ones
    // return at once, so no name is registered twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    LayoutRegistry& registry = LayoutRegistry::Instance();
    RegisterScrollView(registry);
    RegisterShelves(registry);
    RegisterButtons(registry);
    // Hands over the function itself, not a finished controller; the layout refers to it by this
    // name.
    registry.AddAnimator("ShelfCell", ShelfCellAnimator);
}

}  // namespace packages::screens
