#pragma once
// Support for the tests that open a real window; they skip themselves without a display
// (tools/test.sh gives them Xvfb). Linking tests_window_support also turns off leak checking for the binary:
// the GL driver and D-Bus, loaded by SDL and unloaded at exit, leave allocations that cannot be traced to a
// module, so leak checking of our own code runs in the headless tests instead.
#include <filesystem>
#include <string_view>

namespace tests {

bool HasDisplay();

// A screenshot's file in the temporary folder, named for this process so parallel runs do not collide.
std::filesystem::path TemporaryPngPath(std::string_view name);

}  // namespace tests
