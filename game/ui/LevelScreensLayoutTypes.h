#pragma once
// Registers with the screen layouts the game's level screens: the final screen and its companions.
namespace game::ui {

void RegisterLevelScreensLayoutTypes();

}  // namespace game::ui
