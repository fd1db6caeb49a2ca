#include "packages/screens/settings/StoreRequestRunner.h"

namespace packages::screens {

void StoreRequestRunner::Open(std::unique_ptr<Store> store, engine::Ref<IBaseGameWrapper> wrapper) {
    if (_running || store == nullptr) return;  // one request at a time
    _running = true;
    _store = std::move(store);
    StartRoutine(Run(std::move(wrapper)));
}

engine::Routine StoreRequestRunner::Run(engine::Ref<IBaseGameWrapper> wrapper) {
    co_await _store->OpenAppPage([wrapper] {
        if (auto* state = wrapper.Get()) state->SetRateUsClicked();
    });
    _running = false;
}

}  // namespace packages::screens
