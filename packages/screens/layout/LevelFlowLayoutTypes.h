#pragma once
// Registers the level-flow screens of the screens package with the layout loader.
namespace packages::screens {

void RegisterLevelFlowLayoutTypes();

}  // namespace packages::screens
