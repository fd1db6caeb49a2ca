#include "game/l10n/L10nLayoutTypes.h"

#include "engine/core/SceneObject.h"
#include "game/l10n/SimpleLocalization.h"
#include "game/l10n/SimpleLocalizationUiComponents.h"
#include "packages/screens/layout/LayoutRegistry.h"

namespace game::l10n {
namespace {
template <typename T>
void AddPlain(const char* type) {
    packages::screens::LayoutRegistry::Instance().AddComponent(
        type, [](engine::SceneObject& object, const engine::Json&, packages::screens::LayoutBuild&) { object.AddComponent<T>(); });
}
}  // namespace

void RegisterL10nLayoutTypes() {
    // The canvas's texts are collected when its layout is built, in the order the binders are written
    // against; nothing collects them again while the scene runs.
    packages::screens::LayoutRegistry::Instance().AddComponent(
        "SimpleLocalization", [](engine::SceneObject& object, const engine::Json&, packages::screens::LayoutBuild&) {
            object.AddComponent<SimpleLocalization>().GetAllChildrens(object);
        });
    AddPlain<SimpleLocalizationUiComponent_ScreenScene_CanvasLunavex>("SimpleLocalizationUiComponent_ScreenScene_CanvasLunavex");
    AddPlain<SimpleLocalizationUiComponent_loading_LoadingCanvas>("SimpleLocalizationUiComponent_loading_LoadingCanvas");
    AddPlain<SimpleLocalizationUiComponent_loading_Canvas>("SimpleLocalizationUiComponent_loading_Canvas");
}

}  // namespace game::l10n
