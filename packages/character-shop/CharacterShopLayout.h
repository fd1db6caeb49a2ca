#pragma once
// What the character shop's layout may name: its component types, the tab bar's method and the card
// and background animators.
namespace packages::character_shop {

void RegisterCharacterShopLayoutTypes();

}  // namespace packages::character_shop
