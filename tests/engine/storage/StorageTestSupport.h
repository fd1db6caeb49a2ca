#pragma once
// Helpers for storage tests: a temporary folder per test and a capture of logged errors.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace storage_test {

using TempFolder = tests::TempFolder;

class ErrorLog {
public:
    ErrorLog() {
        _id = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) _errors.emplace_back(line);
        });
    }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;
    ~ErrorLog() { engine::Log::RemoveSink(_id); }

    const std::vector<std::string>& errors() const { return _errors; }
    bool Contains(std::string_view text) const {
        for (const std::string& line : _errors) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

private:
    int _id = 0;
    std::vector<std::string> _errors;
};

// Runs `body` in a child process and returns its wait status.
inline int RunInChild(const std::function<void()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

}  // namespace storage_test
