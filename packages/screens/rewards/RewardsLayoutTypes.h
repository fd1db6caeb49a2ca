#pragma once
// Registers the chest room's component types and the chests' animator with the layout loader.
namespace packages::screens::rewards {

void RegisterChestRoomLayoutTypes();

}  // namespace packages::screens::rewards
