/*
 * Sends log lines to stderr, the log file and the sinks, whose settings sit in one LogState behind
 * its mutex. Write shortens the message, prints and files it under the lock, then calls copies of
 * the sinks after unlocking. OpenFile and WriteToFile take no lock themselves, so their caller
 * must hold it. They keep the byte count in step with the file, and that count decides when to
 * rotate.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <mutex>
#include <vector>

#include "engine/core/FileRotation.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::string path;
    std::size_t written = 0;  // bytes in the file, so the limit needs no stat per line
    std::size_t limit = Log::kDefaultFileLimit;
    bool console = true;
    LogLevel minimumConsole = LogLevel::Info;
    int nextSink = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
    ~LogState() {
        if (file) std::fclose(file);
    }
};

LogState& State() {
    // Built on first use, so logging from another file's static initialiser finds it ready.
    static LogState state;
    return state;
}

// Cut at a UTF-8 character boundary so the line stays valid text.
std::string_view Shortened(std::string_view message, std::string& note) {
    if (message.size() <= Log::kMaxMessageBytes) return message;
    // If a three-byte character starts at byte 2047, byte 2048 is a continuation byte and the cut
    // steps back to 2047, dropping the character whole.
    std::size_t end = Log::kMaxMessageBytes;
    while (end > 0 && (static_cast<unsigned char>(message[end]) & 0xC0) == 0x80) --end;
    note = Cat(" ... (", message.size() - end, " more bytes)");
    return message.substr(0, end);
}

void OpenFile(LogState& s) {
    // Append mode puts writes at the end, and the plus allows the last byte to be read back.
    s.file = std::fopen(s.path.c_str(), "a+");
    if (!s.file) {
        std::cerr << "[error] cannot open log file " << s.path << '\n';
        return;
    }
    std::fseek(s.file, 0, SEEK_END);
    const long size = std::ftell(s.file);
    s.written = size > 0 ? static_cast<std::size_t>(size) : 0;
    if (s.written == 0) return;
    // A run killed mid-line leaves a torn last line: begin on the next one.
    std::fseek(s.file, -1, SEEK_END);
    const int last = std::fgetc(s.file);
    // C requires a reposition between reading and writing the same stream.
    std::fseek(s.file, 0, SEEK_END);
    if (last != '\n') {
        std::fputc('\n', s.file);
        ++s.written;
    }
}

void WriteToFile(LogState& s, LogLevel level, std::string_view message, std::string_view note) {
    // The 4 counts the two brackets, the space and the newline: "[info] hi" takes 4 + 2 + 4 = 10
    // bytes.
    const std::size_t length = std::strlen(ToString(level)) + message.size() + note.size() + 4;
    // An empty file is never rotated, so a line longer than the limit is still written. If the
    // move fails, the reopened file is the old one and the line is appended to it.
    if (s.written + length > s.limit && s.written > 0) {
        std::fclose(s.file);
        s.file = nullptr;
        RotateWhenFull(s.path, s.limit, length);
        OpenFile(s);
        if (!s.file) return;
    }
    std::fprintf(s.file, "[%s] %.*s%.*s\n", ToString(level), static_cast<int>(message.size()), message.data(),
                 static_cast<int>(note.size()), note.data());
    std::fflush(s.file);
    s.written += length;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view whole) {
    auto& s = State();
    std::string note;
    const std::string_view message = Shortened(whole, note);
    // Sinks are copied under the lock and called outside it, so a sink may log or remove itself
    // without deadlock. One removed meanwhile can still receive this line.
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.console && level >= s.minimumConsole) {
            std::cerr << '[' << ToString(level) << "] " << message << note << '\n';
        }
        if (s.file) WriteToFile(s, level, message, note);
        sinks.reserve(s.sinks.size());
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    if (sinks.empty()) return;
    // Joined text is built only for a shortened message; it must outlive the loop because the
    // sinks get a view of it.
    const std::string shown = note.empty() ? std::string() : std::string(message) + note;
    for (auto& sink : sinks) sink(level, note.empty() ? message : std::string_view(shown));
}

void Log::SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    s.path = path;
    if (!path.empty()) OpenFile(s);
}

void Log::SetFileLimit(std::size_t bytes) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.limit = bytes;
}

void Log::Flush() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fflush(s.file);
    std::cerr.flush();
}

void Log::SetConsole(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

void Log::SetMinimumConsoleLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.minimumConsole = level;
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up from 1 and are not reused after removal.
    const int id = s.nextSink++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
