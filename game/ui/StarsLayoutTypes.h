#pragma once
// Registers with the screen layouts the level's progress stars, notes, result stars and the small
// screen helpers (tablet canvas, settings button, prize text, music loop), with their animators.
namespace game::ui {

void RegisterStarsLayoutTypes();

}  // namespace game::ui
