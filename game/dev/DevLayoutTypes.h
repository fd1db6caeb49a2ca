#pragma once
// Registers the testers' tools (the development panel and its neighbours) with the layout loader, and
// builds their layout into the screens scene. Safe to call more than once.

namespace game::dev {

inline constexpr const char* DevToolsLayout = "DevTools";

void RegisterDevLayoutTypes();
// Builds the tools' layout beside the screens; nothing in a distribution build.
void BuildDevTools();

}  // namespace game::dev
