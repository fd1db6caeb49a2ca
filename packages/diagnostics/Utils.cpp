/*
 * Turns each fatal report into one error line followed by the forced crash; a null exception
 * pointer becomes an empty message, which is logged as "Unknown error".
 */
#include "packages/diagnostics/Utils.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace packages::diagnostics {

void Utils::LogAndCrash(std::string_view message) {
    engine::Log::Error(message.empty() ? std::string_view("Unknown error") : message);
    Crash();
}

void Utils::LogAndCrash(const std::exception* error) {
    LogAndCrash(error ? std::string_view(error->what()) : std::string_view());
}

void Utils::Crash() {
    engine::Application::ForceCrash();
}

}  // namespace packages::diagnostics
