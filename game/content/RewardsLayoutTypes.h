#pragma once
// The game's part of the reward screens' layout types: the chest room's sound player with its clips.
namespace game::content {

void RegisterRewardsLayoutTypes();

}  // namespace game::content
