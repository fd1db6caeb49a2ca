#pragma once
// Engine logging: info, warning and error lines to stderr and to a log file in the data folder.
// Tests can watch the lines through a sink.
#include <cstddef>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <locale>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Concatenates values as text, independent of the process locale.
template <typename... Args>
std::string Cat(const Args&... args) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    (out << ... << args);
    return out.str();
}

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Opens (appends to) the log file; an empty path closes it. Every line is flushed as it is
    // written, so a killed process keeps its last lines; a run that follows a torn last line starts
    // on a fresh one. Past the size limit the file moves to "<name>.1" and a new one begins.
    static void SetFile(const std::string& path);
    static constexpr std::size_t kDefaultFileLimit = 8u << 20;
    static void SetFileLimit(std::size_t bytes);
    // Longer messages are cut to this many bytes (at a character boundary) with a note of the rest.
    static constexpr std::size_t kMaxMessageBytes = 2048;
    static void Flush();
    // Console output can be silenced (benchmarks, quiet runs); the file and sinks still get every line.
    static void SetConsole(bool enabled);
    static void SetMinimumConsoleLevel(LogLevel level);

    // Extra receivers of every line; the returned id removes it again.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

const char* ToString(LogLevel level);

}  // namespace engine
