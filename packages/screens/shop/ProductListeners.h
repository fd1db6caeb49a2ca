#pragma once
// Where the products' authored listeners find their code: receivers register their methods by name,
// and a listener is looked up each time it fires, so a receiver that is not there is logged, not fatal.
#include <functional>
#include <string>
#include <string_view>

#include "packages/screens/shop/Product.h"

namespace packages::screens {

class ProductListeners {
public:
    using Method = std::function<void(int argument)>;

    // A second registration of the same receiver and method replaces the first.
    static void Register(std::string_view receiver, std::string_view method, Method call);
    static void Unregister(std::string_view receiver, std::string_view method);
    static bool IsRegistered(std::string_view receiver, std::string_view method);
    // Runs the listener's method with its argument; false (and an error logged) when nothing is registered.
    static bool Call(const ProductListener& listener);
    // Binds every authored listener of the product to its selection event.
    static void Bind(Product& product);
};

}  // namespace packages::screens
