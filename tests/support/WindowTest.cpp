/*
 * Supplies the display check and the screenshot path for window tests.
 */
#include "tests/support/WindowTest.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

// AddressSanitizer looks this function up by its C name at startup, before main.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace tests {

bool HasDisplay() {
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

std::filesystem::path TemporaryPngPath(std::string_view name) {
    return std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()) + ".png");
}

}  // namespace tests
