#pragma once
// Registers the screens package's component types, methods, tags and animators with the layout
// loader. Safe to call more than once.

namespace packages::screens {

void RegisterScreensLayoutTypes();

}  // namespace packages::screens
