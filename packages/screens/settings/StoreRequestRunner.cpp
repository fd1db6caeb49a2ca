#include "packages/screens/settings/StoreRequestRunner.h"

#include <functional>

namespace packages::screens {

void StoreRequestRunner::Open(std::unique_ptr<Store> store, engine::Ref<IBaseGameWrapper> wrapper) {
    if (_running || store == nullptr) return;  // one request at a time
    _running = true;
    _store = std::move(store);
    StartRoutine(Run(std::move(wrapper)));
}

engine::Routine StoreRequestRunner::Run(engine::Ref<IBaseGameWrapper> wrapper) {
    // Named, not temporaries of the co_await: the compiler would destroy such temporaries twice.
    std::function<void()> launched = [wrapper] {
        if (auto* state = wrapper.Get()) state->SetRateUsClicked();
    };
    engine::Routine request = _store->OpenAppPage(std::move(launched));
    co_await request;
    _running = false;
}

}  // namespace packages::screens
