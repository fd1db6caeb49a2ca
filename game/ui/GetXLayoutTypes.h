#pragma once
// Registers with the screen layouts the final screen's reward buttons: the holder, its labels and
// every button kind the templates may carry.
namespace game::ui {

void RegisterGetXLayoutTypes();

}  // namespace game::ui
