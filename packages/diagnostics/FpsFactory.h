#pragma once
// Finds the FPS measuring service on the object tagged "FPSPanel".
#include <memory>
#include <typeinfo>

#include "engine/core/World.h"
#include "packages/diagnostics/FpsDataSourceComponent.h"
#include "packages/diagnostics/Utils.h"

namespace packages::diagnostics {

class FpsFactory {
public:
    static constexpr const char* PanelTag = "FPSPanel";

    // A missing panel or component is fatal; none when the service has no presenter.
    template <typename T>
    static std::shared_ptr<T> Create() {
        engine::SceneObject* panel = engine::FindWithTag(PanelTag);
        if (!panel) Utils::LogAndCrash("FPSPanel is not found on current scene.");
        auto* component = panel->GetComponent<FpsDataSourceComponent>();
        if (!component) Utils::LogAndCrash("FpsDataSourceComponent is not found on FPSPanel.");
        if (!component->FpsDataSourcePresenter) return nullptr;
        auto presenter = std::dynamic_pointer_cast<T>(component->FpsDataSourcePresenter);
        if (!presenter) throw std::bad_cast();
        return presenter;
    }
};

class FpsDataSourceFactory {
public:
    static std::shared_ptr<FpsDataSource> Create() { return FpsFactory::Create<FpsDataSource>(); }
};

class FpsDataSourceInteractorFactory {
public:
    static std::shared_ptr<FpsDataSourceInteractor> Create() { return FpsFactory::Create<FpsDataSourceInteractor>(); }
};

}  // namespace packages::diagnostics
