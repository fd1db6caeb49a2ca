/*
 * Keeps one process-wide table from "receiver.method" names to functions and runs them when a
 * product is selected. Bind hooks a product's listeners to its selection event, and each firing
 * goes through Call, which looks the name up at that moment. Receivers may therefore register
 * after the products are bound. One mutex guards the table and the record of names already
 * reported missing.
 */
#include "packages/screens/shop/ProductListeners.h"

#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "engine/core/Log.h"

namespace packages::screens {
namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, ProductListeners::Method, std::less<>> methods;
    // Names are not taken out again, so a method that was reported missing, then registered and
    // later unregistered, is not reported a second time.
    std::set<std::string, std::less<>> reported;
};
// Built on first use, so a Register call made during static initialisation of another source file
// finds the table ready.
Registry& Methods() {
    static Registry registry;
    return registry;
}
std::string KeyOf(std::string_view receiver, std::string_view method) { return engine::Cat(receiver, ".", method); }
}  // namespace

void ProductListeners::Register(std::string_view receiver, std::string_view method, Method call) {
    Registry& registry = Methods();
    const std::lock_guard lock(registry.mutex);
    registry.methods[KeyOf(receiver, method)] = std::move(call);
}

void ProductListeners::Unregister(std::string_view receiver, std::string_view method) {
    Registry& registry = Methods();
    const std::lock_guard lock(registry.mutex);
    registry.methods.erase(KeyOf(receiver, method));
}

bool ProductListeners::IsRegistered(std::string_view receiver, std::string_view method) {
    Registry& registry = Methods();
    const std::lock_guard lock(registry.mutex);
    return registry.methods.contains(KeyOf(receiver, method));
}

bool ProductListeners::Call(const ProductListener& listener) {
    Method call;
    bool firstMiss = false;
    {
        Registry& registry = Methods();
        const std::lock_guard lock(registry.mutex);
        const std::string key = KeyOf(listener.receiver, listener.method);
        const auto found = registry.methods.find(key);
        if (found != registry.methods.end()) {
            // A copy is taken so that the function object outlives the lock, even if the method is
            // replaced or unregistered while it runs.
            call = found->second;
        } else {
            firstMiss = registry.reported.insert(key).second;
        }
    }
    if (!call) {
        // Once per method: every scene start announces the equipped products again.
        if (firstMiss) engine::Log::Error(engine::Cat("Product listener ", listener.receiver, ".", listener.method, "(", listener.argument,
                                       ") has no receiver"));
        return false;
    }
    // The call runs outside the lock: a receiver may register or look up others.
    call(listener.argument);
    return true;
}

void ProductListeners::Bind(Product& product) {
    for (const ProductListener& listener : product.Listeners()) {
        // The lambda holds its own copy of the listener, so it does not depend on the product's
        // list staying unchanged.
        product.SelectedEvent.AddListener([listener] { Call(listener); });
    }
}

}  // namespace packages::screens
