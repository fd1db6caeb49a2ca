#pragma once
// The fatal path for configuration faults: a missing scene object or component, an index out of range.
#include <exception>
#include <string_view>

namespace packages::diagnostics {

class Utils {
public:
    // Logs the message at error level ("Unknown error" when empty), flushes the log and ends the process.
    [[noreturn]] static void LogAndCrash(std::string_view message);
    [[noreturn]] static void LogAndCrash(const std::exception* error);
    [[noreturn]] static void Crash();
};

}  // namespace packages::diagnostics
