#pragma once
// The models that preview each product in the shops, registered in the resource folder "ShopProducts":
// "Blade-01".."Blade-12" (a short blade, its foot marked by "SpawnPoint"), "Hat-01".."Hat-09",
// "Head-01".."Head-09", "Body-01".."Body-09" and "Skin-01".."Skin-15". Each is centred on its pivot and
// faces −z.
#include <string>

namespace game::content {

inline constexpr const char* ShopModelsFolder = "ShopProducts";

// The registered name of model `number` (counted from 1) of a kind ("Blade", "Hat", ...).
std::string ShopModelName(const char* kind, int number);
void RegisterShopModels();
// The receivers of the products' selection events that dress the hero and its blade.
void RegisterLookReceivers();

}  // namespace game::content
