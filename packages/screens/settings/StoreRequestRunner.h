#pragma once
// Runs a rating request on its own, so the screens' show and hide calls that stop the manager's
// routines cannot cut it short. The request is recorded in the store once it reached the store.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "packages/screens/IBaseGameWrapper.h"
#include "packages/screens/settings/Store.h"

namespace packages::screens {

class StoreRequestRunner final : public engine::Behaviour {
public:
    void Open(std::unique_ptr<Store> store, engine::Ref<IBaseGameWrapper> wrapper);
    bool Running() const { return _running; }
    // Routines end with the object; a request cut short that way is not waited for.
    void OnDisable() override { _running = false; }

private:
    engine::Routine Run(engine::Ref<IBaseGameWrapper> wrapper);
    std::unique_ptr<Store> _store;
    bool _running = false;
};

}  // namespace packages::screens
