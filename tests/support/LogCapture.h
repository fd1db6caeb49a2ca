/*
 * Registers a sink with the engine log and keeps a copy of each line and its level, which tests
 * search or count afterwards.
 */
#pragma once
// Collects log lines for the life of a test.
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace tests {

class LogCapture {
public:
    LogCapture() {
        // Stand-ins log from their worker threads too.
        _id = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            const std::lock_guard lock(_mutex);
            lines.emplace_back(level, std::string(text));
        });
    }
    // The sink holds this object's address, so a copy would be unknown to the log and would remove
    // the original's sink when destroyed.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { engine::Log::RemoveSink(_id); }

    // Level and fragment have to match on the same line.
    bool Contains(engine::LogLevel level, std::string_view part) const {
        for (const auto& [l, text] : lines) {
            if (l == level && text.find(part) != std::string::npos) return true;
        }
        return false;
    }
    int Count(engine::LogLevel level) const {
        int n = 0;
        for (const auto& [l, text] : lines) n += l == level ? 1 : 0;
        return n;
    }

    std::vector<std::pair<engine::LogLevel, std::string>> lines;

private:
    // Held while a line is appended, since two threads may log at once.
    std::mutex _mutex;
    int _id = 0;
};

}  // namespace tests
